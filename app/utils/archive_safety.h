#pragma once
// Checks that an unpacked update cannot reach outside its work directory: entry names of a zip
// archive before it is unpacked, and symbolic links of an unpacked tree afterwards.
#include <QString>

namespace scrivo {

// Raises Exception when an entry of the zip archive is absolute, has a ".." segment, or lies
// beneath an entry that is a symbolic link; also when the archive's directory cannot be read.
void checkZipEntriesStayInside(const QString& zipPath);

// Raises Exception when a symbolic link anywhere under `root` points outside `root`.
void checkTreeStaysInside(const QString& root);

}  // namespace scrivo
