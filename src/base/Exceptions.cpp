#include "base/Exceptions.h"

EConvertError EConvertError::InvalidFloat(const std::string& text)
{
  return EConvertError("'" + text + "' is not a valid floating point value");
}

EConvertError EConvertError::InvalidInteger(const std::string& text)
{
  return EConvertError("'" + text + "' is not a valid integer value");
}

EListError EListError::IndexOutOfBounds(int index)
{
  return EListError("List index out of bounds (" + std::to_string(index) + ")");
}

std::string FailureText(const std::string& message)
{
  // Compared as unsigned bytes, so a UTF-8 trail byte sorts after "." as well.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
    return message + ".";
  return message;
}
