#pragma once
#include <QString>

namespace scrivo::test {

// Renders every scene of the table in light and dark, English and Arabic, at the window's smallest
// and a tall size, into OUTDIR/<scene>_<theme>_<language>_<width>x<height>.png. 0 when all were written.
int renderScreens(const QString& outDir);

}  // namespace scrivo::test
