#pragma once
// Standard output and standard error as streams straight over their descriptors: what
// std::cout and std::cerr would be, without the start-up of the eight standard streams that
// every run would pay for. Output is buffered until flushed (and at exit); error goes out with
// every insertion. A failed write fails the stream, with errno saying why.

#include <ostream>

std::ostream& StandardOutput();
std::ostream& StandardError();
