#pragma once
// Helpers shared by every test: scratch folders, the template databases and
// the source tree's test data.
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace TestSupport {

// True in a build with AddressSanitizer (scripts/check-sanitizers), where
// timings say nothing about the program.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

// A fresh scratch folder, removed when the returned object goes.
std::unique_ptr<QTemporaryDir> scratchDir();

// The folder of the empty template databases the build made (target.mdb ...).
QString templateDir();

// The folder of the built programs (jetsql ...).
QString binDir();

// A file of the source tree, by its path from the top folder.
QString sourcePath(const QString& relative);

// Copies a template database into a folder; gives the copy's path.
QString copyTemplate(const QString& name, const QString& folder);

}  // namespace TestSupport
