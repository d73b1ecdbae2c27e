#pragma once
// Every failure of the system is an exception that carries the exact text the user is shown.

#include <exception>
#include <string>

// Common base: carries the message.
class ESkyhopError : public std::exception {
public:
  explicit ESkyhopError(std::string message) : FMessage(std::move(message)) {}
  const std::string& Message() const noexcept { return FMessage; }
  const char* what() const noexcept override { return FMessage.c_str(); }

private:
  std::string FMessage;
};

// Text that does not convert to a number.
class EConvertError : public ESkyhopError {
public:
  using ESkyhopError::ESkyhopError;
  static EConvertError InvalidFloat(const std::string& text);    // '%s' is not a valid floating point value
  static EConvertError InvalidInteger(const std::string& text);  // '%s' is not a valid integer value
};

// Floating-point faults of the model.
class EMathError : public ESkyhopError {
public:
  using ESkyhopError::ESkyhopError;
};

class EInvalidOp : public EMathError {
public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
public:
  EOverflow() : EMathError("Floating point overflow") {}
};

// Input that converts but that the model cannot work with (a pole, a layer below the ground).
class EInputRejected : public ESkyhopError {
public:
  using ESkyhopError::ESkyhopError;
};

// An index outside a list.
class EListError : public ESkyhopError {
public:
  using ESkyhopError::ESkyhopError;
  static EListError IndexOutOfBounds(int index);  // List index out of bounds (%d)
};

// Refused chart operations and property values.
class ChartException : public ESkyhopError {
public:
  using ESkyhopError::ESkyhopError;
};

class AxisException : public ChartException {
public:
  using ChartException::ChartException;
};

class LegendException : public ChartException {
public:
  using ChartException::ChartException;
};

// The text of the failure box: the message, with a full stop appended when its last
// character sorts after ".".
std::string FailureText(const std::string& message);
