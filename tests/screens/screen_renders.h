#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace scrivo::test {

class ScreenFixture;

// One look of a scene: the window shows `scene` in the given theme and language. False marks a failure.
using SceneLook = std::function<bool(ScreenFixture& run, const QString& scene, bool dark, const QString& language)>;

// Opens every scene of the table in turn, each in a fresh window, and calls `look` in light and dark,
// in each of `languages` (only the scenes named in `only`, when it names any). False when a look failed.
bool forEachSceneLook(const SceneLook& look, const QStringList& only = {},
                      const QStringList& languages = {QStringLiteral("en"), QStringLiteral("ar")});

// Renders every scene of the table in light and dark, English, Arabic and German, at the window's
// smallest, its default and a tall size, into OUTDIR/<scene>_<theme>_<language>_<width>x<height>.png (only the scenes named
// in `only`, when it names any). 0 when all were written.
int renderScreens(const QString& outDir, const QStringList& only = {});

}  // namespace scrivo::test
