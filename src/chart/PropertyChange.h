#pragma once
// Chart properties store a value only when it differs from the old one, and only then announce
// the change (a repaint, a notification to the owner).

// Stores value into field when they differ; true when it did.
template <class T, class U>
bool ChangeValue(T& field, const U& value)
{
  if (field == value)
    return false;
  field = value;
  return true;
}
