/*
 * Gathers every number a note can show for one completed run into a NoteValues array indexed by
 * NoteQuantityId. ValuesOfRun first copies the inputs, the fuel properties and the cycle results
 * through member pointers. It then forms r_total from its description row, evaluated over the
 * array just filled. Last, it adds the combustion-state estimate when one is given and ok. Slots
 * that no step writes keep the zero of the array's value-initialisation.
 */
#include "calc/notevalues.h"

#include "calc/inputfields.h"
#include "calc/notedescription.h"

#include <limits>

namespace tervox::calc {

namespace {

using Id = NoteQuantityId;

void Set(NoteValues& v, Id id, long double value) {
    // The id's enumerator value is used directly as the array index.
    v[static_cast<std::size_t>(id)] = value;
}

// r_total is handed to the report and not kept: formed again here by its row of the
// description, operation for operation as the stage formed it.
long double VolumeFractionsSum(EngineType type, const NoteValues& v) {
    for (const NoteRowDescription& row : DescribeProducts(type).rows)
        if (row.id == Id::r_total) {
            try {
                // The formula reads its operands from v, so it sees the results ValuesOfRun has
                // already stored. A FloatingPointError from it leaves the loop.
                return row.formula.exact(v).value();
            } catch (const FloatingPointError&) {
                break; // a state no completed run leaves
            }
        }
    // Reached when no row of the description is r_total or its formula threw; the note then holds
    // NaN for the sum.
    return std::numeric_limits<long double>::quiet_NaN();
}

void SetEstimate(NoteValues& v, const CombustionEstimate& e) {
    // An estimate that is not ok writes nothing, so every est_ quantity keeps the 0 that
    // ValuesOfRun starts from.
    if (!e.ok())
        return;
    Set(v, Id::est_tc, e.tc);
    Set(v, Id::est_mcvAir, e.mcvAir);
    Set(v, Id::est_mcvResidual, e.mcvResidual);
    Set(v, Id::est_mcvMix, e.mcvC);
    Set(v, Id::est_q, e.lhs);
    Set(v, Id::est_az, e.mcvZ.c0);
    Set(v, Id::est_bz, e.mcvZ.c1);
    Set(v, Id::est_tz, e.tz);
    // The products' heat capacity is taken at the estimated tz, the same point stored as est_tz.
    Set(v, Id::est_mcvZ, e.mcvZ.at(e.tz));
    Set(v, Id::est_Tz, e.Tz);
    Set(v, Id::est_Pz, e.Pz);
    // An estimate without a pre-expansion ratio shows 0 for it.
    Set(v, Id::est_rho, e.rho.value_or(0));
}

} // namespace

NoteValues ValuesOfRun(const CompletedRun& run, const CombustionEstimate* estimate) {
    const EngineInput& in = run.state.input;
    const FuelProperties& fuel = run.state.fuel;
    const CycleResults& r = run.state.results;
    // Value-initialised, so quantities that nothing below sets, such as the est_ ones when no
    // estimate is passed, read as 0.
    NoteValues v{};
    for (const InputField& field : kInputFields)
        Set(v, QuantityOf(field.id), (in.*field.value).value());
    Set(v, Id::delta, in.delta.value());
    Set(v, Id::gc, fuel.gc.value());
    Set(v, Id::gh, fuel.gh.value());
    Set(v, Id::Hu, fuel.Hu.value());
    Set(v, Id::Lo, fuel.Lo.value());
    Set(v, Id::l0, fuel.l0.value());

    // clang-format off
    const std::pair<Id, Ext CycleResults::*> results[] = {
        {Id::aLo, &CycleResults::aLo}, {Id::M1, &CycleResults::M1},
        {Id::M_CO, &CycleResults::M_CO}, {Id::M_CO2, &CycleResults::M_CO2},
        {Id::M_H2, &CycleResults::M_H2}, {Id::M_H2O, &CycleResults::M_H2O},
        {Id::M_N2, &CycleResults::M_N2}, {Id::M_O2, &CycleResults::M_O2},
        {Id::M2, &CycleResults::M2}, {Id::r_CO, &CycleResults::r_CO},
        {Id::r_CO2, &CycleResults::r_CO2}, {Id::r_H2, &CycleResults::r_H2},
        {Id::r_H2O, &CycleResults::r_H2O}, {Id::r_N2, &CycleResults::r_N2},
        {Id::r_O2, &CycleResults::r_O2}, {Id::mu0, &CycleResults::mu0},
        {Id::ro0, &CycleResults::ro0}, {Id::Pr, &CycleResults::Pr},
        {Id::dPa, &CycleResults::dPa}, {Id::Pa, &CycleResults::Pa},
        {Id::gamma_r, &CycleResults::gamma_r}, {Id::Ta, &CycleResults::Ta},
        {Id::nv, &CycleResults::nv}, {Id::Pc, &CycleResults::Pc}, {Id::Tc, &CycleResults::Tc},
        {Id::dHu, &CycleResults::dHu}, {Id::Hwm, &CycleResults::Hwm}, {Id::mu, &CycleResults::mu},
        {Id::Pb, &CycleResults::Pb}, {Id::Tb, &CycleResults::Tb},
        {Id::Tr_check, &CycleResults::Tr_check}, {Id::Pip, &CycleResults::Pip},
        {Id::Pi, &CycleResults::Pi}, {Id::eta_i, &CycleResults::eta_i},
        {Id::gi, &CycleResults::gi}, {Id::Pm, &CycleResults::Pm}, {Id::Pe, &CycleResults::Pe},
        {Id::eta_m, &CycleResults::eta_m}, {Id::eta_e, &CycleResults::eta_e},
        {Id::ge, &CycleResults::ge}, {Id::Gt, &CycleResults::Gt}, {Id::Vh, &CycleResults::Vh},
        {Id::D, &CycleResults::D}, {Id::S, &CycleResults::S},
        {Id::Cp_real, &CycleResults::Cp_real},
    };
    // clang-format on
    for (const auto& [id, member] : results)
        Set(v, id, (r.*member).value());
    // Must follow the results loop. The r_total formula is evaluated over v, and the volume
    // fractions it sums are put there by that loop.
    Set(v, Id::r_total, VolumeFractionsSum(run.type, v));
    if (estimate)
        SetEstimate(v, *estimate);
    return v;
}

} // namespace tervox::calc
