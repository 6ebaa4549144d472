// The mask data reader and writer: round trips, files, and every malformed layout.
#include "maskdata/maskdata.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using tervox::maskdata::DecodeMask;
using tervox::maskdata::EncodeMask;
using tervox::maskdata::Mask;
using tervox::maskdata::ReadMaskFile;
using tervox::maskdata::Rect;
using tervox::maskdata::WriteMaskFile;
using Bytes = std::vector<std::uint8_t>;

// Appends v little-endian, lowest byte first: 0x44 gives 44 00 00 00, the bytes the ShortLength
// case cuts to three.
void putU32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// Coordinates go out as their 32-bit two's-complement pattern, so -1 becomes ff ff ff ff. The
// negative-coordinate round trip and RectangleAboveBounds both expect the reader to take such
// values back as signed.
void putRect(Bytes& b, Rect r) {
    putU32(b, static_cast<std::uint32_t>(r.left));
    putU32(b, static_cast<std::uint32_t>(r.top));
    putU32(b, static_cast<std::uint32_t>(r.right));
    putU32(b, static_cast<std::uint32_t>(r.bottom));
}

// Builds a mask file field by field, so each case can break exactly one field.
struct Layout {
    std::uint32_t length = 0; // 0: computed as 32 + 16 x rects
    std::uint32_t headerSize = 32;
    std::uint32_t type = 1;
    std::int64_t count = -1;     // -1: the number of rects
    std::int64_t rectBytes = -1; // -1: 16 x count
    Rect bounds{1, 0, 321, 240};
    std::vector<Rect> rects{{1, 0, 321, 9}, {1, 9, 20, 98}, {111, 9, 321, 98}, {1, 98, 321, 240}};
    // SIZE_MAX never truncates, since no buffer gets that long. Any smaller value cuts the
    // finished bytes, whatever the length field says.
    std::size_t truncateTo = SIZE_MAX;

    // Lays out the 4-byte length, then the 32-byte header (header size, type, count, rectangle
    // bytes, then the bounds as four values), then 16 bytes per rectangle. The default four
    // rectangles give length 96 and 100 bytes in all.
    Bytes bytes() const {
        const auto c = count < 0 ? static_cast<std::uint32_t>(rects.size())
                                 : static_cast<std::uint32_t>(count);
        Bytes b;
        // The computed length follows rects.size(), not count. Overriding count alone therefore
        // leaves the length and the rectangle data as for four rectangles, and only the header
        // disagrees.
        putU32(b, length ? length : 32 + 16 * static_cast<std::uint32_t>(rects.size()));
        putU32(b, headerSize);
        putU32(b, type);
        putU32(b, c);
        // The default is reckoned in 32 bits, so 16 x count wraps: count 0x10000004 gives
        // 0x100000040, stored as 64.
        putU32(b, rectBytes < 0 ? 16 * c : static_cast<std::uint32_t>(rectBytes));
        putRect(b, bounds);
        for (const Rect& r : rects)
            putRect(b, r);
        if (truncateTo < b.size())
            b.resize(truncateTo);
        return b;
    }
};

TEST(MaskCodec, WellFormedLayoutDecodesToItsFields) {
    const Layout layout;
    const Bytes bytes = layout.bytes();
    ASSERT_EQ(bytes.size(), 4u + 32u + 16u * 4u);
    const auto mask = DecodeMask(bytes.data(), bytes.size());
    ASSERT_TRUE(mask.has_value());
    EXPECT_EQ(mask->bounds, (Rect{1, 0, 321, 240}));
    EXPECT_EQ(mask->rects, layout.rects);
}

// EncodeMask must emit exactly what the defaulted Layout builds, header fields included, so writer
// and reader hold one layout.
TEST(MaskCodec, EncodeWritesTheLayoutByteForByte) {
    const Layout layout;
    const Mask mask{layout.bounds, layout.rects};
    EXPECT_EQ(EncodeMask(mask), layout.bytes());
}

TEST(MaskCodec, NegativeCoordinatesRoundTrip) {
    // Window-relative coordinates may lie left of or above the window; the
    // window system clips them, so they are data, not corruption.
    const Mask mask{{-5, -7, 10, 3}, {{-5, -7, 10, -1}, {0, -1, 4, 3}}};
    const Bytes bytes = EncodeMask(mask);
    const auto back = DecodeMask(bytes.data(), bytes.size());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, mask);
}

// An empty mask is only the zero length field, with no header. The LengthZero cases show the
// reader gives no mask for it, so an empty mask is never expected back from a round trip.
TEST(MaskCodec, EmptyMaskIsStoredAsLengthZero) {
    EXPECT_EQ(EncodeMask(Mask{{0, 0, 0, 0}, {}}), (Bytes{0, 0, 0, 0}));
}

// The length field, not the buffer size, ends the region: five extra bytes after the 100 leave the
// four rectangles as read.
TEST(MaskCodec, BytesAfterTheRegionDataAreIgnored) {
    Bytes bytes = Layout{}.bytes();
    bytes.insert(bytes.end(), {0xde, 0xad, 0xbe, 0xef, 0x01});
    const auto mask = DecodeMask(bytes.data(), bytes.size());
    ASSERT_TRUE(mask.has_value());
    EXPECT_EQ(mask->rects.size(), 4u);
}

// name titles the test instance and names its file, so each must be unique and fit a test name.
struct MalformedCase {
    const char* name;
    Bytes bytes;
};

// An abbreviated function template: change may be any callable taking Layout&. It alters a copy of
// the defaults, so every other field stays well formed.
Layout with(auto change) {
    Layout l;
    change(l);
    return l;
}

// Each row breaks one thing a reader must check before it trusts the data.
std::vector<MalformedCase> malformedCases() {
    // 96, the length field of the default four rectangles.
    const std::uint32_t fourRects = 32 + 16 * 4;
    return {
        {"EmptyFile", {}},
        {"ShortLength", {0x44, 0x00, 0x00}},
        {"LengthZero", {0, 0, 0, 0}},
        {"LengthZeroFollowedByData",
         [] {
             // A valid header and rectangles follow the zeroed length; they must not be read,
             // since the length says there is no region.
             Bytes b = Layout{}.bytes();
             b[0] = b[1] = b[2] = b[3] = 0;
             return b;
         }()},
        {"LengthBeyondFile", with([](Layout& l) { l.truncateTo = 4 + 32 + 16 * 4 - 1; }).bytes()},
        {"HeaderOnlyCut", with([](Layout& l) { l.truncateTo = 20; }).bytes()},
        {"LengthHuge", with([](Layout& l) { l.length = 0xffffffffu; }).bytes()},
        {"LengthBelowHeader", with([](Layout& l) { l.length = 16; }).bytes()},
        {"EmptyRectangleList", with([](Layout& l) {
                                   // Here all sizes agree (length 32, count 0, rectangle bytes 0),
                                   // yet a region with no rectangle is refused, as the fuzz target
                                   // requires of any accepted mask.
                                   l.count = 0;
                                   l.rects.clear();
                                   l.length = 32;
                               }).bytes()},
        {"CountZeroWithRects", with([](Layout& l) { l.count = 0; }).bytes()},
        {"LengthDisagreesWithCountLarger", with([](Layout& l) { l.count = 3; }).bytes()},
        {"CountBeyondLength", with([](Layout& l) { l.count = 5; }).bytes()},
        {"CountOverflowingSixteenTimes", with([](Layout& l) {
                                             // Set to the product 16 x count wrapped in 32 bits,
                                             // so a reader multiplying in 32 bits would find the
                                             // fields consistent. The count must still be refused
                                             // against the length of 96.
                                             l.count = 0x10000004;
                                             l.rectBytes = 64;
                                         }).bytes()},
        {"LengthNotWholeRectangles", with([](Layout& l) {
                                         // Length 88 leaves 56 bytes for rectangles, three and a
                                         // half. The file is cut to match, so only the fraction is
                                         // wrong.
                                         l.length = fourRects - 8;
                                         l.truncateTo = 4 + fourRects - 8;
                                     }).bytes()},
        {"RectangleBytesWrong", with([](Layout& l) { l.rectBytes = 48; }).bytes()},
        {"RectangleBytesZero", with([](Layout& l) { l.rectBytes = 0; }).bytes()},
        {"HeaderSizeNot32", with([](Layout& l) { l.headerSize = 40; }).bytes()},
        {"HeaderSizeZero", with([](Layout& l) { l.headerSize = 0; }).bytes()},
        {"TypeNotRectangles", with([](Layout& l) { l.type = 2; }).bytes()},
        {"TypeZero", with([](Layout& l) { l.type = 0; }).bytes()},
        {"EmptyRectangleWidth", with([](Layout& l) {
                                    l.rects[1] = {5, 9, 5, 98};
                                }).bytes()},
        {"EmptyRectangleHeight", with([](Layout& l) {
                                     l.rects[1] = {1, 9, 20, 9};
                                 }).bytes()},
        {"InvertedRectangle", with([](Layout& l) {
                                  l.rects[1] = {20, 9, 1, 98};
                              }).bytes()},
        {"InvertedRectangleVertically", with([](Layout& l) {
                                            l.rects[1] = {1, 98, 20, 9};
                                        }).bytes()},
        {"RectangleOutsideBounds", with([](Layout& l) {
                                       // 322 passes the bounds' right edge of 321 by one column.
                                       l.rects[3] = {1, 98, 322, 240};
                                   }).bytes()},
        {"RectangleAboveBounds", with([](Layout& l) {
                                     l.rects[0] = {1, -1, 321, 9};
                                 }).bytes()},
        {"InvertedBounds", with([](Layout& l) {
                               // The rectangles stay as they were; only the bounds are inverted,
                               // so the bounds themselves must be checked.
                               l.bounds = {321, 240, 1, 0};
                           }).bytes()},
    };
}

// Lets gtest print a case by its name rather than as a raw object.
void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

class MalformedMask : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedMask, IsNoMask) {
    const Bytes& bytes = GetParam().bytes;
    // A copy of exactly the given size: reading past it is caught by the
    // sanitizer build, and the result must be "no mask".
    const std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[bytes.size() + 0]);
    // For EmptyFile the array has zero length, so DecodeMask gets a non-null pointer with size 0.
    std::copy(bytes.begin(), bytes.end(), exact.get());
    EXPECT_FALSE(DecodeMask(exact.get(), bytes.size()).has_value());
}

TEST_P(MalformedMask, FileIsNoMask) {
    const std::filesystem::path dir = TERVOX_TEST_TMP;
    std::filesystem::create_directories(dir);
    // Each case writes its own file, named after it, so instances never share one path.
    const std::filesystem::path file = dir / (std::string(GetParam().name) + ".msk");
    {
        // The block closes the stream before reading, so every byte is on disk when ReadMaskFile
        // opens the file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(GetParam().bytes.data()),
                  static_cast<std::streamsize>(GetParam().bytes.size()));
    }
    EXPECT_FALSE(ReadMaskFile(file.string()).has_value());
}

INSTANTIATE_TEST_SUITE_P(Layouts, MalformedMask, ::testing::ValuesIn(malformedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The size claims 100 bytes, but a null pointer must give no mask.
TEST(MaskCodec, NullDataIsNoMask) {
    EXPECT_FALSE(DecodeMask(nullptr, 100).has_value());
}

TEST(MaskFile, WriteThenReadGivesTheSameMask) {
    const std::filesystem::path dir = TERVOX_TEST_TMP;
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "roundtrip.msk").string();
    const Mask mask{{1, 2, 701, 379}, {{300, 2, 340, 10}, {1, 10, 701, 136}, {1, 136, 701, 379}}};
    ASSERT_TRUE(WriteMaskFile(file, mask));
    // Three rectangles: 4 + 32 + 48 = 84 bytes, the length field followed by a length of 80.
    EXPECT_EQ(std::filesystem::file_size(file), 4u + 32u + 48u);
    const auto back = ReadMaskFile(file);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, mask);
}

TEST(MaskFile, MissingFileIsNoMask) {
    EXPECT_FALSE(ReadMaskFile(std::string(TERVOX_TEST_TMP) + "/does-not-exist.msk").has_value());
}

TEST(MaskFile, FolderIsNoMask) {
    std::filesystem::create_directories(TERVOX_TEST_TMP);
    // The path exists but is a directory; ReadMaskFile must give no mask for it.
    EXPECT_FALSE(ReadMaskFile(TERVOX_TEST_TMP).has_value());
}

TEST(MaskFile, TrailingBytesInFileAreIgnored) {
    const std::filesystem::path dir = TERVOX_TEST_TMP;
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "trailing.msk";
    Bytes bytes = Layout{}.bytes();
    // 1000 bytes of 0x7f follow the region; the length field stops the reader before them.
    bytes.resize(bytes.size() + 1000, 0x7f);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    const auto mask = ReadMaskFile(file.string());
    ASSERT_TRUE(mask.has_value());
    EXPECT_EQ(mask->rects, Layout{}.rects);
}

TEST(MaskFile, UnwritablePathFails) {
    // A path below a regular file cannot be created, even by root.
    const std::filesystem::path dir = TERVOX_TEST_TMP;
    std::filesystem::create_directories(dir);
    const std::filesystem::path blocker = dir / "plain-file";
    // The temporary stream writes and closes at the end of this statement, leaving a regular file
    // in the way.
    std::ofstream(blocker) << "x";
    EXPECT_FALSE(WriteMaskFile((blocker / "x.msk").string(), Mask{{0, 0, 1, 1}, {{0, 0, 1, 1}}}));
}

} // namespace

namespace {

// `count` one-pixel rectangles on every other pixel of rows 1024 wide: a
// well-formed outline with nothing wrong but its size.
Mask MaskOfRectangles(std::uint32_t count) {
    Mask mask;
    mask.rects.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Rectangles sit on even columns 0 to 1022, 512 to a row, so none touch side by side: i =
        // 513 gives x = 2, y = 1. No two can merge, so the stored count is exactly the count asked
        // for.
        const auto x = static_cast<std::int32_t>(2 * (i % 512));
        const auto y = static_cast<std::int32_t>(i / 512);
        mask.rects.push_back({x, y, x + 1, y + 1});
    }
    // Bounds come from BoundsOf over the rectangles, so that the outline's size is the only thing
    // about it that can make the reader refuse it.
    mask.bounds = tervox::maskdata::BoundsOf(mask.rects);
    return mask;
}

// accepted is the expected result of both DecodeMask and ReadMaskFile for count rectangles.
struct BoundCase {
    const char* name;
    std::uint32_t count;
    bool accepted;
};

class RectangleBound : public ::testing::TestWithParam<BoundCase> {};

// The window system takes only so many rectangles: past the bound an outline is
// refused like a malformed one, and the window stays a plain rectangle.
TEST_P(RectangleBound, OutlinesBeyondTheBoundAreNoMask) {
    const BoundCase& c = GetParam();
    const Mask mask = MaskOfRectangles(c.count);
    // The same encoded bytes are decoded directly and then written to a file, so both readers are
    // held to the same bound.
    const Bytes stored = EncodeMask(mask);
    const auto decoded = DecodeMask(stored.data(), stored.size());
    EXPECT_EQ(decoded.has_value(), c.accepted);
    if (c.accepted) {
        EXPECT_EQ(*decoded, mask);
    }
    const std::filesystem::path dir = TERVOX_TEST_TMP;
    std::filesystem::create_directories(dir);
    const std::string path = (dir / (std::string("bound_") + c.name + ".msk")).string();
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(stored.data()),
                  static_cast<std::streamsize>(stored.size()));
    }
    EXPECT_EQ(ReadMaskFile(path).has_value(), c.accepted);
    std::filesystem::remove(path);
}

// 32,767 and 2,200,000 lie above the bound, since the test below holds kMaxRectangles to at most
// 16,384. AtTheBound and OneBeyond pin its exact edge.
INSTANTIATE_TEST_SUITE_P(
    Counts, RectangleBound,
    ::testing::Values(BoundCase{"One", 1, true},
                      BoundCase{"AtTheBound", tervox::maskdata::kMaxRectangles, true},
                      BoundCase{"OneBeyond", tervox::maskdata::kMaxRectangles + 1, false},
                      BoundCase{"WhereXGivesAnEmptyShape", 32'767, false},
                      BoundCase{"WhereTheXServerRefuses", 2'200'000, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectangleBound, BoundIsFarBelowWhatTheWindowSystemsTake) {
    // At most half of where Qt and X give up, so banding never carries it there.
    EXPECT_LE(2 * tervox::maskdata::kMaxRectangles, 32'768u);
    // The largest length field a reader must accept: the 32-byte header plus 16 bytes per
    // rectangle at the bound.
    EXPECT_EQ(tervox::maskdata::kMaxRegionBytes, 32u + 16u * tervox::maskdata::kMaxRectangles);
}

} // namespace
