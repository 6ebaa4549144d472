// A writer that keeps each column's last number and text writes every row exactly
// as a writer that has seen nothing (CsvRow, JsonObject): the texts it reuses are
// keyed on all eighty bits of the value, whatever the rows before.
#include "calc/reportlayout.h"
#include "study/sweep.h"
#include "study/tableoutput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using tervox::calc::ResultRow;
namespace entry = tervox::calc::entry;

// Rows that differ from the one before in a single place each, in the ways that
// would betray a text reused for a value not bit for bit the same: the sign alone
// (4, -4, and the zeros), the exponent alone (2 and 4 share their significand),
// the significand alone (the next extended value), a number that disappears and
// comes back, and a quantity that two entries share (r_CO2 is written by the
// gasoline run under one entry and by the diesel run under another).
std::vector<ResultRow> RowsThatChangeOneBitPattern() {
    std::vector<ResultRow> rows;
    ResultRow row;
    row.status = "ok";
    const auto next = [&](auto change) {
        change(row);
        rows.push_back(row);
    };
    next([](ResultRow& r) { r.inputs[0] = 4.0L; });
    next([](ResultRow& r) { r.inputs[0] = -4.0L; });
    next([](ResultRow& r) { r.inputs[0] = 2.0L; });
    next([](ResultRow& r) { r.inputs[0] = std::nextafter(2.0L, 3.0L); });
    next([](ResultRow& r) { r.inputs[0] = 0.0L; });
    next([](ResultRow& r) { r.inputs[0] = -0.0L; });
    next([](ResultRow& r) { r.inputs[0].reset(); });
    next([](ResultRow& r) { r.inputs[0] = -0.0L; });
    next([](ResultRow& r) { r.values[entry::r_CO2_G] = 0.125L; });
    next([](ResultRow& r) {
        r.type = tervox::calc::EngineType::Gasoline;
        r.values[entry::r_CO2_G] = std::numeric_limits<long double>::quiet_NaN();
        r.values[entry::r_CO2_D] = 0.125L;
    });
    next([](ResultRow& r) { r.values[entry::r_CO2_D] = 0.25L; });
    next([](ResultRow& r) {
        r.values[entry::r_CO2_D] = std::numeric_limits<long double>::infinity();
    });
    next([](ResultRow& r) { r.values[entry::r_CO2_D] = 1e-4000L; }); // a denormal
    next([](ResultRow& r) { r.status = "'1,5' is not a \"valid\" floating point value"; });
    next([](ResultRow& r) { r.status = "ok"; });
    return rows;
}

void ExpectSameAsFreshWriter(const std::vector<ResultRow>& rows) {
    tervox::study::TableWriter writer;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string csv, json;
        writer.appendCsvRow(csv, rows[i]);
        writer.appendJsonObject(json, rows[i]);
        ASSERT_EQ(csv, tervox::study::CsvRow(rows[i])) << "row " << i;
        ASSERT_EQ(json, tervox::study::JsonObject(rows[i])) << "row " << i;
    }
}

TEST(TableWriter, ReusesATextOnlyForTheSameBits) {
    ExpectSameAsFreshWriter(RowsThatChangeOneBitPattern());
}

// The rows of a study, where most numbers do repeat from point to point, and some
// points stop (a list value that is no number, a zero that divides).
TEST(TableWriter, WritesAStudyAsRowByRow) {
    using namespace tervox::calc;
    std::vector<tervox::study::SweepAxis> axes{
        tervox::study::ExpandSweepAxis(FieldId::Izbytokvoz, "1,3;abc;0;1,5", ","),
        tervox::study::ExpandSweepAxis(FieldId::Chastota, "1500:2000:10", ","),
    };
    const tervox::study::SweepGrid grid({}, EngineType::Diesel, axes, {",", "dd.MM.yyyy"});
    std::vector<ResultRow> rows(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i)
        grid.compute(i, rows[i]);
    ASSERT_NE(rows.front().status, rows[51].status); // the study does have stopped points
    ExpectSameAsFreshWriter(rows);
}

} // namespace
