#pragma once

namespace tervox::calc {

// The engine a run is for: it selects the fuel, the combustion products and the
// expansion. The window chooses it with its radio buttons "Бензиновый" / "Дизельный".
enum class EngineType { Gasoline, Diesel };

// The type's name in the tables and workbooks of results.
constexpr const char* EngineTypeName(EngineType type) {
    return type == EngineType::Gasoline ? "Gasoline" : "Diesel";
}

} // namespace tervox::calc
