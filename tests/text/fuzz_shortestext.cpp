// Any ten bytes as an extended real, the x87 encodings that are no value (unnormals,
// pseudo-denormals) included: tervox::text::WriteShortest writes exactly what std::to_chars
// writes, and tervox::text::AppendExactText the same with its separator for the point.
#include "text/shortestext.h"
#include "text/textforms.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, data, size < 10 ? size : 10);
    long double value;
    std::memcpy(&value, bytes, sizeof value);

    char ref[64];
    const std::string_view expected(
        ref, static_cast<std::size_t>(std::to_chars(ref, ref + sizeof ref, value).ptr - ref));
    char own[tervox::text::kShortestTextSize];
    const std::string_view written(
        own, static_cast<std::size_t>(tervox::text::WriteShortest(own, value) - own));
    if (written != expected)
        std::abort();

    std::string withComma(expected);
    if (const std::size_t point = withComma.find('.'); point != std::string::npos)
        withComma[point] = ',';
    std::string appended = "1;";
    tervox::text::AppendExactText(appended, value, ",");
    if (appended != "1;" + withComma)
        std::abort();
    return 0;
}
