#pragma once
// Environment variables that a test changes come back as they were when it ends.

#include <QByteArray>
#include <QtGlobal>
#include <optional>
#include <utility>
#include <vector>

class TScopedEnvironment {
public:
  ~TScopedEnvironment() {
    for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it)
      Put(it->first, it->second);
  }

  // An empty value unsets the variable.
  void Set(const char* name, const QByteArray& value) {
    FSaved.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    Put(name, value.isEmpty() ? std::nullopt : std::optional(value));
  }

private:
  static void Put(const char* name, const std::optional<QByteArray>& value) {
    if (value)
      qputenv(name, *value);
    else
      qunsetenv(name);
  }

  std::vector<std::pair<const char*, std::optional<QByteArray>>> FSaved;
};
