/*
 * Gives standard output and error as ostreams over a small streambuf that writes to the descriptor
 * itself. The writer collects up to 8192 bytes. Overflow drains the buffer before storing the new
 * character, sync drains it, and the destructor drains what is left when the static objects are
 * destroyed.
 */
#include "cli/StandardStreams.h"

#include <unistd.h>

#include <cerrno>
#include <streambuf>

namespace {

class TDescriptorWriter : public std::streambuf {
public:
  explicit TDescriptorWriter(int descriptor) : FDescriptor(descriptor) { setp(FBuffer, FBuffer + sizeof FBuffer); }
  ~TDescriptorWriter() override { sync(); }

protected:
  int_type overflow(int_type c) override
  {
    if (!Drain())
      return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }

  int sync() override { return Drain() ? 0 : -1; }

private:
  // Writes what is buffered, all of it, whatever a signal interrupts.
  bool Drain()
  {
    const char* next = pbase();
    while (next < pptr()) {
      const ssize_t written = write(FDescriptor, next, std::size_t(pptr() - next));
      if (written < 0 && errno == EINTR)
        continue;
      // A write of zero bytes, or a failure other than EINTR, drops what is buffered and reports
      // failure, which fails the stream.
      if (written <= 0) {
        setp(FBuffer, FBuffer + sizeof FBuffer);
        return false;
      }
      next += written;
    }
    setp(FBuffer, FBuffer + sizeof FBuffer);
    return true;
  }

  int FDescriptor;
  char FBuffer[8192];
};

}  // namespace

std::ostream& StandardOutput()
{
  static TDescriptorWriter buffer(STDOUT_FILENO);
  static std::ostream stream(&buffer);
  return stream;
}

std::ostream& StandardError()
{
  static TDescriptorWriter buffer(STDERR_FILENO);
  static std::ostream& stream = []() -> std::ostream& {
    static std::ostream unbuffered(&buffer);
    // unitbuf makes the stream flush, and so write, after every insertion.
    unbuffered.setf(std::ios::unitbuf);
    return unbuffered;
  }();
  return stream;
}
