#include "course/heatbalance.h"

#include "course/shownvalue.h"
#include "text/readingtext.h"

namespace tervox::course {

namespace {
using calc::Ext;
// J/s from MJ/kg times kg/h.
constexpr long double kPerHour = 1e6L / 3600;
} // namespace

std::array<InputDefault, 2> HeatBalanceDefaults(long double enteredTr) {
    return {{{"hb_exhaust_T", enteredTr, ""}, {"hb_cp_gas", 1.005L, "S24"}}};
}

HeatBalance ComputeHeatBalance(const RatedPoint& rated, const HeatBalanceInputs& in) {
    const Ext tg(in.exhaustTemperature > 0 ? in.exhaustTemperature : rated.Tr.value());
    if (!(tg.value() > rated.T0.value()))
        throw CourseInputError("the exhaust temperature " + Shown(tg.value(), calc::Unit::K) +
                               " is not above the ambient " +
                               Shown(rated.T0.value(), calc::Unit::K));
    if (!(in.cpGas > 0))
        throw CourseInputError("the exhaust gases' heat capacity " +
                               Shown(in.cpGas, calc::Unit::KJPerKgK) + " is not positive");
    HeatBalance h;
    const Ext Q0 = (rated.Hu * rated.Gt) * Ext(kPerHour); // heat of the fuel
    const Ext Qe = Ext(1000) * rated.Ne;                  // effective work
    const Ext air = (rated.alpha * rated.l0) * rated.Gt;  // kg/h
    // The gases as air plus fuel, kJ/h over 3.6: J/s.
    const Ext Qr = (((air + rated.Gt) * Ext(in.cpGas)) * (tg - rated.T0)) / Ext(3.6L);
    // Only a rich gasoline engine burns incompletely; dHu is negative above α = 1.
    const bool rich = rated.type == calc::EngineType::Gasoline && rated.dHu.value() > 0;
    const Ext Qnc = rich ? (rated.dHu * rated.Gt) * Ext(kPerHour) : Ext(0);
    const Ext rest = Q0 - ((Qe + Qr) + Qnc);
    const auto share = [&Q0](Ext q) { return ((q / Q0) * Ext(100)).value(); };
    h.Q0 = Q0.value();
    h.Qe = Qe.value();
    h.Qr = Qr.value();
    h.Qnc = Qnc.value();
    h.Qrest = rest.value();
    h.qe = share(Qe);
    h.qr = share(Qr);
    h.qnc = share(Qnc);
    h.qrest = share(rest);
    h.airPerHour = air.value();
    return h;
}

} // namespace tervox::course
