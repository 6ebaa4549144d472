#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace tervox::calc {

// How a table of results heads the column of a quantity the run computes: its
// textbook symbol and unit (the inputs' are in kInputFields). Units follow the
// formulas of the four stages: pressures in MPa, temperatures in K, amounts in kmol
// per kg of fuel, heats in MJ.
struct QuantityLabel {
    std::string_view name;   // the shared name, as QuantityColumns() and the tables write it
    std::string_view symbol; // UTF-8
    std::string_view unit;   // UTF-8; empty for a ratio, a share or a coefficient
};

// One row per column of QuantityColumns(), in the same order.
// clang-format off
inline constexpr std::array<QuantityLabel, 50> kQuantityLabels = {{
    {"gc",       "C",     "kg/kg"},    // carbon mass share of the fuel
    {"gh",       "H",     "kg/kg"},    // hydrogen mass share of the fuel
    {"Hu",       "Hu",    "MJ/kg"},    // lower heating value
    {"Lo",       "L0",    "kmol/kg"},  // stoichiometric air
    {"delta",    "δ",     ""},         // subsequent expansion ratio ε/ρ
    {"aLo",      "αL0",   "kmol/kg"},  // actual air
    {"r_CO",     "rCO",   ""},         // mole shares of the products
    {"r_CO2",    "rCO₂",  ""},
    {"r_H2",     "rH₂",   ""},
    {"r_H2O",    "rH₂O",  ""},
    {"r_N2",     "rN₂",   ""},
    {"r_total",  "Σr",    ""},
    {"M_CO",     "MCO",   "kmol/kg"},  // amounts of the products
    {"r_O2",     "rO₂",   ""},
    {"M_O2",     "MO₂",   "kmol/kg"},
    {"M1",       "M1",    "kmol/kg"},  // fresh charge
    {"M_H2O",    "MH₂O",  "kmol/kg"},
    {"M_N2",     "MN₂",   "kmol/kg"},
    {"M_CO2",    "MCO₂",  "kmol/kg"},
    {"M2",       "M2",    "kmol/kg"},  // all products of combustion
    {"mu0",      "μ0",    ""},         // theoretical coefficient of molecular change
    {"ro0",      "ρ0",    "kg/m³"},    // charge density at ambient conditions
    {"Pr",       "Pr",    "MPa"},      // residual-gas pressure
    {"dPa",      "ΔPa",   "MPa"},      // intake pressure loss
    {"Pa",       "Pa",    "MPa"},      // pressure at the end of intake
    {"gamma_r",  "γr",    ""},         // residual-gas coefficient
    {"Ta",       "Ta",    "K"},        // temperature at the end of intake
    {"nv",       "ηv",    ""},         // volumetric efficiency
    {"Pc",       "Pc",    "MPa"},      // end of compression
    {"Tc",       "Tc",    "K"},
    {"dHu",      "ΔHu",   "MJ/kg"},    // loss through incomplete combustion
    {"Hwm",      "Hw.m",  "MJ/kmol"},  // heating value of the working mixture
    {"mu",       "μ",     ""},         // actual coefficient of molecular change
    {"Pb",       "Pb",    "MPa"},      // end of expansion
    {"Tb",       "Tb",    "K"},
    {"Tr_check", "Tr*",   "K"},        // residual-gas temperature, checked
    {"Pip",      "P′i",   "MPa"},      // mean indicated pressure of the rounded-off cycle
    {"Pi",       "Pi",    "MPa"},      // mean indicated pressure
    {"eta_i",    "ηi",    ""},         // indicated efficiency
    {"gi",       "gi",    "g/(kW·h)"}, // indicated specific fuel consumption
    {"Pm",       "Pm",    "MPa"},      // mean pressure of mechanical losses
    {"Pe",       "Pe",    "MPa"},      // mean effective pressure
    {"eta_m",    "ηm",    ""},         // mechanical efficiency
    {"eta_e",    "ηe",    ""},         // effective efficiency
    {"ge",       "ge",    "g/(kW·h)"}, // effective specific fuel consumption
    {"Gt",       "GT",    "kg/h"},     // hourly fuel consumption
    {"Vh",       "Vh",    "L"},        // displacement of one cylinder
    {"D",        "D",     "mm"},       // bore
    {"S",        "S",     "mm"},       // stroke
    {"Cp_real",  "Cp.real", "m/s"},    // mean piston speed of the engine sized
}};
// clang-format on

// The label of a quantity column by its shared name; a name without one is a
// fault of this table (at compile time where the name is a constant).
constexpr const QuantityLabel& QuantityLabelOf(std::string_view name) {
    for (const QuantityLabel& label : kQuantityLabels)
        if (label.name == name)
            return label;
    throw std::out_of_range("no label for this quantity");
}

} // namespace tervox::calc
