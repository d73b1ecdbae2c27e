#pragma once
// An input stream buffer straight over a file descriptor. Unlike the C library's streams it
// hands over whatever one read returns, so rows piped in one at a time can be answered one at a
// time, and a failed read is an error rather than an end of input.

#include <streambuf>
#include <string>
#include <vector>

#include "base/Exceptions.h"

class EReadFailure : public ESkyhopError {
public:
  using ESkyhopError::ESkyhopError;
};

class TDescriptorBuffer : public std::streambuf {
public:
  // Does not own the descriptor. The name ("'rows.csv'", "standard input") goes into the
  // EReadFailure that a failed read raises.
  TDescriptorBuffer(int descriptor, std::string name);

protected:
  int_type underflow() override;

private:
  int FDescriptor;
  std::string FName;
  std::vector<char> FBuffer;
};
