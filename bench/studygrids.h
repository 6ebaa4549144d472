#pragma once

// The studies the benchmarks run, shared so that their figures compare.
#include "study/sweep.h"

namespace tervox::bench {

// Engine speed and excess-air ratio of the default diesel, the last axis fastest, as
// `--sweep Chastota=1500:4000:1 --sweep 'Izbytokvoz=1,2:1,8:0,1'` runs it. Only the
// speed and the air change from point to point, so most powers of a run have the
// same arguments at every point.
inline study::SweepGrid MakeGrid() {
    std::vector<study::SweepAxis> axes{
        study::ExpandSweepAxis(calc::FieldId::Chastota, "1500:4000:1", ","),
        study::ExpandSweepAxis(calc::FieldId::Izbytokvoz, "1,2:1,8:0,1", ","),
    };
    return study::SweepGrid({}, calc::EngineType::Diesel, axes, {",", "dd.MM.yyyy"});
}

// A study whose every point raises new numbers to new powers: the compression
// ratio is the base or part of the base of all of them. Only the two powers a run
// computes twice come out of the last ones computed.
inline study::SweepGrid MakeGridOfVaryingPowers() {
    std::vector<study::SweepAxis> axes{
        study::ExpandSweepAxis(calc::FieldId::StSzhatia, "14:22:0,002", ","),
    };
    return study::SweepGrid({}, calc::EngineType::Diesel, axes, {",", "dd.MM.yyyy"});
}

} // namespace tervox::bench
