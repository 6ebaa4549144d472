#include "note/notevalues.h"

#include "calc/combustionestimate.h"
#include "calc/inputfields.h"
#include "calc/methodconstants.h"
#include "note/notedescription.h"

#include <limits>

namespace tervox::note {

namespace {

using Id = QuantityId;

void Set(NoteValues& v, Id id, long double value) {
    v[static_cast<std::size_t>(id)] = value;
}

// r_total is handed to the report and not kept: formed again here by its row of the
// description, operation for operation as the stage formed it.
long double VolumeFractionsSum(calc::EngineType type, const NoteValues& v) {
    for (const NoteRowDescription& row : DescribeProducts(type).rows)
        if (row.id == Id::r_total) {
            try {
                return row.formula.exact(v).value();
            } catch (const calc::FloatingPointError&) {
                break; // a state no completed run leaves
            }
        }
    return std::numeric_limits<long double>::quiet_NaN();
}

void SetEstimate(NoteValues& v, const calc::CombustionEstimate& e) {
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
    Set(v, Id::est_mcvZ, e.mcvZ.at(e.tz));
    Set(v, Id::est_Tz, e.Tz);
    Set(v, Id::est_Pz, e.Pz);
    Set(v, Id::est_rho, e.rho.value_or(0));
}

} // namespace

NoteValues ValuesOfRun(const calc::CompletedRun& run, const calc::CombustionEstimate* estimate) {
    const calc::EngineInput& in = run.state.input;
    const calc::FuelProperties& fuel = run.state.fuel;
    const calc::CycleResults& r = run.state.results;
    NoteValues v{};
    for (const calc::InputField& field : calc::kInputFields)
        Set(v, QuantityOf(field.id), (in.*field.value).value());
    Set(v, Id::delta, in.delta.value());
    Set(v, Id::gc, fuel.gc.value());
    Set(v, Id::gh, fuel.gh.value());
    Set(v, Id::Hu, fuel.Hu.value());
    Set(v, Id::Lo, fuel.Lo.value());
    Set(v, Id::l0, fuel.l0.value());

    // clang-format off
    const std::pair<Id, calc::Ext calc::CycleResults::*> results[] = {
        {Id::aLo, &calc::CycleResults::aLo}, {Id::M1, &calc::CycleResults::M1},
        {Id::M_CO, &calc::CycleResults::M_CO}, {Id::M_CO2, &calc::CycleResults::M_CO2},
        {Id::M_H2, &calc::CycleResults::M_H2}, {Id::M_H2O, &calc::CycleResults::M_H2O},
        {Id::M_N2, &calc::CycleResults::M_N2}, {Id::M_O2, &calc::CycleResults::M_O2},
        {Id::M2, &calc::CycleResults::M2}, {Id::r_CO, &calc::CycleResults::r_CO},
        {Id::r_CO2, &calc::CycleResults::r_CO2}, {Id::r_H2, &calc::CycleResults::r_H2},
        {Id::r_H2O, &calc::CycleResults::r_H2O}, {Id::r_N2, &calc::CycleResults::r_N2},
        {Id::r_O2, &calc::CycleResults::r_O2}, {Id::mu0, &calc::CycleResults::mu0},
        {Id::ro0, &calc::CycleResults::ro0}, {Id::Pr, &calc::CycleResults::Pr},
        {Id::dPa, &calc::CycleResults::dPa}, {Id::Pa, &calc::CycleResults::Pa},
        {Id::gamma_r, &calc::CycleResults::gamma_r}, {Id::Ta, &calc::CycleResults::Ta},
        {Id::nv, &calc::CycleResults::nv}, {Id::Pc, &calc::CycleResults::Pc}, {Id::Tc, &calc::CycleResults::Tc},
        {Id::dHu, &calc::CycleResults::dHu}, {Id::Hwm, &calc::CycleResults::Hwm}, {Id::mu, &calc::CycleResults::mu},
        {Id::Pb, &calc::CycleResults::Pb}, {Id::Tb, &calc::CycleResults::Tb},
        {Id::Tr_check, &calc::CycleResults::Tr_check}, {Id::Pip, &calc::CycleResults::Pip},
        {Id::Pi, &calc::CycleResults::Pi}, {Id::eta_i, &calc::CycleResults::eta_i},
        {Id::gi, &calc::CycleResults::gi}, {Id::Pm, &calc::CycleResults::Pm}, {Id::Pe, &calc::CycleResults::Pe},
        {Id::eta_m, &calc::CycleResults::eta_m}, {Id::eta_e, &calc::CycleResults::eta_e},
        {Id::ge, &calc::CycleResults::ge}, {Id::Gt, &calc::CycleResults::Gt}, {Id::Vh, &calc::CycleResults::Vh},
        {Id::D, &calc::CycleResults::D}, {Id::S, &calc::CycleResults::S},
        {Id::Cp_real, &calc::CycleResults::Cp_real},
    };
    // clang-format on
    for (const auto& [id, member] : results)
        Set(v, id, (r.*member).value());
    Set(v, Id::r_total, VolumeFractionsSum(run.type, v));
    Set(v, Id::R_mu, calc::kUniversalGasConstant);
    Set(v, Id::R_air, calc::kAirGasConstant);
    Set(v, Id::k_dHu, calc::kIncompleteCombustionLoss);
    if (estimate)
        SetEstimate(v, *estimate);
    return v;
}

} // namespace tervox::note
