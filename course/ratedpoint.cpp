#include "course/ratedpoint.h"

namespace tervox::course {

RatedPoint RatedPointOf(const calc::CompletedRun& run) {
    const calc::EngineInput& in = run.state.input;
    const calc::CycleResults& r = run.state.results;
    const calc::FuelProperties& f = run.state.fuel;
    RatedPoint p;
    p.type = run.type;
    p.Ne = in.Nmosnost;
    p.n = in.Chastota;
    p.ge = r.ge;
    p.Gt = r.Gt;
    p.etaE = r.eta_e;
    p.Vh = r.Vh;
    p.i = in.Chislocilind;
    p.S = r.S;
    p.a = in.koefa;
    p.b = in.koefb;
    p.l0 = f.l0;
    p.alpha = in.Izbytokvoz;
    p.ro0 = r.ro0;
    p.Hu = f.Hu;
    p.dHu = r.dHu;
    p.Tr = in.totrab;
    p.T0 = in.Toe;
    p.pa = r.Pa;
    p.pc = r.Pc;
    p.pz = in.Pzet;
    p.pb = r.Pb;
    p.pr = r.Pr;
    p.p0 = in.Poe;
    p.eps = in.StSzhatia;
    p.n1 = in.nodin;
    p.n2 = in.ndva;
    p.rho = run.type == calc::EngineType::Diesel ? in.roh : calc::Ext(1);
    p.Pip = r.Pip;
    p.Pi = r.Pi;
    p.etaM = r.eta_m;
    p.D = r.D;
    return p;
}

} // namespace tervox::course
