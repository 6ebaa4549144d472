#pragma once

#include "calc/ext.h"

namespace tervox::calc {

// The twenty-six inputs of one run, named after the calculator window's fields
// (their symbols, meanings and units are in kInputFields, calc/inputfields.h), plus
// the derived subsequent expansion ratio delta = StSzhatia / roh.
struct EngineInput {
    Ext Chislocilind; // a real: 4,5 is used as 4.5
    Ext Chastota, Izbytokvoz, Nmosnost, StSzhatia, Toe, Poe, poctkoeff, totrab;
    Ext DeltT; // a whole number: the spin field's integer read
    Ext betaplusksi, Dublw, fii, fi1, nodin, ksizet, ndva, tzet, Pzet, lambd, roh, phii, koefa,
        koefb, skpor, k_tk;
    Ext delta; // StSzhatia / roh, formed by the run after phii is read
};

} // namespace tervox::calc
