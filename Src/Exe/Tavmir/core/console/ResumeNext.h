#pragma once
// Goes on after an error, where a procedure deliberately carries on with its
// next step whatever the step before met:
//
//     ResumeNext([&] { rs->Close(); });                    // quietly
//     ResumeNext(QStringLiteral("frmX.Save"), [&] { ... }); // reported first
//     ResumeNext(QStringLiteral("frmX.Load"), {Jet::Err::NoCurrentRecord}, [&] { ... });
//                                         // reported first, unless it is one of the errors named
//
// Gives true when the step ran without an error. No exception leaves it.
#include "modTavmirLog.h"

#include <QString>
#include <algorithm>
#include <exception>
#include <initializer_list>
#include <utility>

template <class Step>
bool ResumeNext(Step&& step) noexcept {
  try {
    std::forward<Step>(step)();
    return true;
  } catch (...) {
    return false;
  }
}

template <class Step>
bool ResumeNext(const QString& where, Step&& step) noexcept {
  try {
    std::forward<Step>(step)();
    return true;
  } catch (const std::exception& e) {
    ResumeNext([&] { modTavmirLog::ReportError(where, e); });
  } catch (...) {
    ResumeNext([&] { modTavmirLog::ReportError(where); });
  }
  return false;
}

template <class Step>
bool ResumeNext(const QString& where, std::initializer_list<int> passedOver, Step&& step) noexcept {
  try {
    std::forward<Step>(step)();
    return true;
  } catch (const std::exception& e) {
    ResumeNext([&] {
      if (std::find(passedOver.begin(), passedOver.end(), modTavmirLog::ErrorNumber(e)) == passedOver.end())
        modTavmirLog::ReportError(where, e);
    });
  } catch (...) {
    ResumeNext([&] { modTavmirLog::ReportError(where); });
  }
  return false;
}
