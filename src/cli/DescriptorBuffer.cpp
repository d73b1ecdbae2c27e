/*
 * Refills the get area with whatever one read of the descriptor returns, so the stream sees each
 * chunk as it arrives.
 */
#include "cli/DescriptorBuffer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

TDescriptorBuffer::TDescriptorBuffer(int descriptor, std::string name)
    : FDescriptor(descriptor), FName(std::move(name)), FBuffer(64 * 1024)
{
}

TDescriptorBuffer::int_type TDescriptorBuffer::underflow()
{
  if (gptr() < egptr())
    return traits_type::to_int_type(*gptr());
  ssize_t count = 0;
  // The read is retried only when a signal interrupts it; any other failure throws EReadFailure,
  // and zero bytes means the end of input.
  do
    count = read(FDescriptor, FBuffer.data(), FBuffer.size());
  while (count < 0 && errno == EINTR);
  if (count < 0)
    throw EReadFailure("cannot read " + FName + ": " + std::strerror(errno));
  if (count == 0)
    return traits_type::eof();
  setg(FBuffer.data(), FBuffer.data(), FBuffer.data() + count);
  return traits_type::to_int_type(*gptr());
}
