#include "document/zipbytes.h"

#include <zlib.h>

namespace tervox::document {

namespace {

void Put16(QByteArray& out, quint32 v) {
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>((v >> 8) & 0xff));
}
void Put32(QByteArray& out, quint32 v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

// Raw deflate (no zlib header), as ZIP's method 8 holds it.
bool Deflate(const QByteArray& in, QByteArray& out) {
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return false;
    out.resize(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(in.size()))));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&z, Z_FINISH);
    out.resize(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
    return status == Z_STREAM_END;
}

// 1 January 1980, the earliest time ZIP can state: a note's package has no time of
// its own, and the same note gives the same bytes.
constexpr quint16 kDosDate = (0 << 9) | (1 << 5) | 1;
constexpr quint16 kDosTime = 0;

} // namespace

// What the local header and the directory both say of a part, in the same order.
void ZipBytes::PutEntryFields(QByteArray& out, const Entry& e) {
    Put16(out, 20);     // version needed: 2.0, deflate
    Put16(out, 0x0800); // names in UTF-8
    Put16(out, e.method);
    Put16(out, kDosTime);
    Put16(out, kDosDate);
    Put32(out, e.crc);
    Put32(out, e.compressedSize);
    Put32(out, e.size);
    Put16(out, static_cast<quint32>(e.name.size()));
}

void ZipBytes::add(const QString& name, const QByteArray& bytes, bool deflate) {
    Entry e;
    e.name = name.toUtf8();
    e.crc = static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()),
                                       static_cast<uInt>(bytes.size())));
    e.size = static_cast<quint32>(bytes.size());
    e.offset = static_cast<quint32>(m_out.size());
    QByteArray data = bytes;
    if (deflate) {
        QByteArray packed;
        if (!Deflate(bytes, packed)) {
            m_failed = true;
            return;
        }
        data = packed;
        e.method = 8;
    }
    e.compressedSize = static_cast<quint32>(data.size());
    Put32(m_out, 0x04034b50);
    PutEntryFields(m_out, e);
    Put16(m_out, 0); // extra
    m_out += e.name;
    m_out += data;
    m_entries.push_back(e);
}

QByteArray ZipBytes::finish() {
    if (m_failed)
        return {};
    const auto directoryStart = static_cast<quint32>(m_out.size());
    for (const Entry& e : m_entries) {
        Put32(m_out, 0x02014b50);
        Put16(m_out, 20); // made by: 2.0
        PutEntryFields(m_out, e);
        Put16(m_out, 0); // extra
        Put16(m_out, 0); // comment
        Put16(m_out, 0); // disk
        Put16(m_out, 0); // internal attributes
        Put32(m_out, 0); // external attributes
        Put32(m_out, e.offset);
        m_out += e.name;
    }
    const auto directorySize = static_cast<quint32>(m_out.size()) - directoryStart;
    Put32(m_out, 0x06054b50);
    Put16(m_out, 0);
    Put16(m_out, 0);
    Put16(m_out, static_cast<quint32>(m_entries.size()));
    Put16(m_out, static_cast<quint32>(m_entries.size()));
    Put32(m_out, directorySize);
    Put32(m_out, directoryStart);
    Put16(m_out, 0);
    return m_out;
}

} // namespace tervox::document
