/*
 * Writes the retrieval grid to a tab-separated text file. The file starts with a header line
 * naming the site key, panel and sub number, then holds one line per grid row whose first cell is
 * not empty. Each cell is converted to code page 1252, and every line ends in CR LF. save builds
 * the whole byte image first, then commits it through QSaveFile; when that cannot be opened, it
 * falls back to truncating an existing file in place.
 */
#include "RetrievalFile.h"

#include <CodePage1252.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace retrievalfile {

namespace {
// Every text is cut to this many bytes, both the header line and each converted cell.
constexpr int MaxText = 255;
const QByteArray LineEnd("\r\n");
} // namespace

QByteArray headerLine(const QByteArray &siteKey, int panel, int sub)
{
    // With site key "AB", panel 3 and sub 1 the line reads "projectABPANEL3  Repeater1".
    QByteArray line = QByteArrayLiteral("project") + siteKey + QByteArrayLiteral("PANEL") + QByteArray::number(panel)
                      + QByteArrayLiteral("  Repeater") + QByteArray::number(sub);
    return line.left(MaxText);
}

QByteArray fileBytes(const RetrievalGrid &grid, const QByteArray &siteKey, int panel, int sub)
{
    QByteArray out = headerLine(siteKey, panel, sub) + LineEnd;
    const int columns = grid.columnCount();
    for (int row = 0; row < grid.rowCount(); ++row) {
        // Row 0, the header row, is checked too, so the headers are written whenever column 0 has
        // one.
        if (grid.cell(0, row).isEmpty())
            continue;
        for (int column = 0; column < columns; ++column) {
            out += platform::toCp1252(grid.cell(column, row)).left(MaxText);
            // Every cell, the last one included, is followed by a tab, so the cells "a" and "b"
            // give the line "a\tb\t\r\n".
            out += '\t';
        }
        out += LineEnd;
    }
    return out;
}

bool save(const QString &path, const RetrievalGrid &grid, const QByteArray &siteKey, int panel, int sub,
          QString *error)
{
    // Written whole or not at all where a temporary file can be made beside
    // it; where the directory refuses one, an existing file is replaced in
    // place (the operator asked for that file).
    const QByteArray bytes = fileBytes(grid, siteKey, panel, sub);
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        const QString reason = file.errorString();
        // The QFile path is taken only when the file already exists; a new file that cannot be
        // opened reports QSaveFile's reason.
        if (QFileInfo(path).isFile()) {
            QFile direct(path);
            if (direct.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                if (direct.write(bytes) == bytes.size() && direct.flush())
                    return true;
                if (error)
                    *error = direct.errorString();
                return false;
            }
        }
        if (error)
            *error = reason;
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        if (error)
            *error = file.errorString();
        // After cancelWriting, commit leaves the target file as it was.
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace retrievalfile
