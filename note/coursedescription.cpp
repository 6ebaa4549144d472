#include "note/coursedescription.h"

#include <numbers>

namespace tervox::note {

namespace {

using Id = QuantityId;
using F = NoteFormula;

F Q(Id id) {
    return F::Of(id);
}
F N(long double value) {
    return F::Number(value);
}
// The course stages' π, the extended value nearest to it.
F Pi() {
    return F::Constant("π", std::numbers::pi_v<long double>, false);
}
// (a/b − 1)·100: how far a lies from b, in per cent.
F Deviation(Id a, Id b) {
    return ((Q(a) / Q(b)) - N(1)) * N(100);
}

} // namespace

std::vector<NoteRowDescription> DescribeRoundedDiagram() {
    return {{Id::p_c2, Q(Id::k_c2) * Q(Id::Pc)},
            {Id::p_zd, Q(Id::k_z) * Q(Id::Pzet)},
            {Id::rd_dev, Deviation(Id::pi_area, Id::Pi)}};
}

std::vector<NoteRowDescription> DescribeMasses() {
    // The bore in millimetres, the area in square metres.
    const F area = ((Pi() * Pow(Q(Id::D), N(2))) / N(4)) * F::Constant("10^{−6}", 1e-6L, false);
    return {{Id::F_p, area},
            {Id::m_j, (Q(Id::m_piston) + N(0.275L) * Q(Id::m_rod)) * Q(Id::F_p)},
            {Id::m_R, (Q(Id::m_crank) + N(0.725L) * Q(Id::m_rod)) * Q(Id::F_p)}};
}

std::vector<NoteRowDescription> DescribeMeanTorque() {
    return {{Id::Me_dyn, Q(Id::M_mean) * Q(Id::eta_m)},
            {Id::Me, (N(30000) * Q(Id::Nmosnost)) / (Pi() * Q(Id::Chastota))},
            {Id::Me_dev, Deviation(Id::Me_dyn, Id::Me)}};
}

std::vector<NoteRowDescription> DescribeFlywheel() {
    return {{Id::fw_J0, Q(Id::fw_dE) / (Q(Id::fw_delta) * Pow(Q(Id::omega), N(2)))},
            {Id::fw_Jf, Q(Id::fw_share) * Q(Id::fw_J0)},
            {Id::fw_L_cycle, (Q(Id::M_mean) * N(4)) * Pi()}};
}

} // namespace tervox::note
