#pragma once
// The services the program reaches through one function each (the dialogs, the
// settings store, the clock, the launcher, the opener) give the installed object
// of their kind, else their default one. A test or a tool installs its own with
// the kind's setter or, better, for a scope:
//
//     Desktop::ScopedDialogs scope(scriptedDialogs);  // the previous one comes back at the end
namespace Desktop {

// Where the installed object of a kind is kept (nullptr: the default one answers).
template <class T>
T*& installedSlot() {
  static T* installed = nullptr;
  return installed;
}

// Installs an object for the lifetime of the holder and puts the previous one back.
template <class T>
class ScopedInstall {
 public:
  explicit ScopedInstall(T& object) : previous_(installedSlot<T>()) { installedSlot<T>() = &object; }
  ~ScopedInstall() { installedSlot<T>() = previous_; }
  ScopedInstall(const ScopedInstall&) = delete;
  ScopedInstall& operator=(const ScopedInstall&) = delete;

 private:
  T* previous_;
};

}  // namespace Desktop
