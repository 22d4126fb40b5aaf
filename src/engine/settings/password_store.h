// Where the proxy password lives instead of the settings file. The window keeps it in the
// desktop's keyring, a folder-private file store serves programs without one, and a
// session store keeps it only in memory.
#pragma once
#include <map>
#include <optional>
#include <string>

namespace quintela {

class IPasswordStore {
  public:
    virtual ~IPasswordStore() = default;
    // Nothing when the secret was never stored. Throws EQuintelaError when it cannot be read.
    virtual std::optional<std::string> Read(const std::string& name) const = 0;
    // An empty value removes the secret. Throws EQuintelaError when it cannot be stored.
    virtual void Write(const std::string& name, const std::string& value) = 0;
    // False when the secret is forgotten at the end of the run.
    virtual bool Persistent() const = 0;
};

class TSessionPasswordStore : public IPasswordStore {
  public:
    std::optional<std::string> Read(const std::string& name) const override {
        const auto it = FValues.find(name);
        return it == FValues.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void Write(const std::string& name, const std::string& value) override {
        if (value.empty())
            FValues.erase(name);
        else
            FValues[name] = value;
    }
    bool Persistent() const override { return false; }

  private:
    std::map<std::string, std::string> FValues;
};

}  // namespace quintela
