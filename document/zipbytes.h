#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace tervox::document {

// A ZIP package built in memory, for the office formats whose files are small: each
// part deflated (or stored, for a part that is compressed already or must be read
// without inflating, as a package's "mimetype"), then the central directory. zlib
// does the deflating and the checksums; the package's layout is ZIP's own, without
// the ZIP64 extensions a note never needs.
class ZipBytes {
public:
    void add(const QString& name, const QByteArray& bytes, bool deflate = true);
    // The whole package; empty when a part could not be compressed.
    QByteArray finish();

private:
    struct Entry {
        QByteArray name;
        quint32 crc = 0;
        quint32 size = 0, compressedSize = 0;
        quint32 offset = 0;
        quint16 method = 0;
    };
    static void PutEntryFields(QByteArray& out, const Entry& e);
    QByteArray m_out;
    std::vector<Entry> m_entries;
    bool m_failed = false;
};

} // namespace tervox::document
