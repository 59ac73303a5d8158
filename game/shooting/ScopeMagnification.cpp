#include "game/shooting/ScopeMagnification.h"

#include <string>

#include "engine/system/Log.h"
#include "engine/system/RunState.h"
#include "engine/system/TextResources.h"
#include "game/data/CsvCell.h"
#include "game/data/CsvTable.h"
#include "game/data/GameData.h"

namespace {

// The magnifications by scope index, once read; empty when the table is not sound.
struct Table {
    bool read = false;
    std::vector<float> magnifications;
};

Table& Shared() {
    static Table table;
    return table;
}

const engine::RunState::Registration scopeMagnificationRunState("ScopeMagnification", [] { Shared() = {}; });

std::string Place(int line) { return std::string("table ") + ScopeMagnification::kTable + " line " + std::to_string(line); }

// The magnifications in scope order, or the fault that makes the table unusable.
std::vector<float> Parse(const std::string& text, std::string& fault) {
    const game::CsvTable table = game::ParseCsv(text);
    if (!table.issues.empty()) {
        fault = std::string("table ") + ScopeMagnification::kTable + ": " + table.issues.front().message;
        return {};
    }
    if (table.header.size() < 3 || table.header[0] != "Scope" || table.header[2] != "Magnification") {
        fault = Place(table.headerLine) + ": the header must be Scope,Name,Magnification";
        return {};
    }
    std::vector<float> magnifications;
    for (const game::CsvRow& row : table.rows) {
        const auto scope = row.cells.size() >= 3 ? game::ParseIntCell(row.cells[0]) : std::nullopt;
        const auto magnification = row.cells.size() >= 3 ? game::ParseFloatCell(row.cells[2]) : std::nullopt;
        if (!scope || *scope != static_cast<int>(magnifications.size())) {
            fault = Place(row.line) + ": Scope must be " + std::to_string(magnifications.size()) + ", the next index";
            return {};
        }
        if (!magnification || *magnification < ScopeMagnification::kMinMagnification ||
            *magnification > ScopeMagnification::kMaxMagnification) {
            fault = Place(row.line) + ": Magnification must be a number from 1 to 20";
            return {};
        }
        magnifications.push_back(*magnification);
    }
    if (magnifications.size() != ScopeMagnification::kScopeCount)
        fault = std::string("table ") + ScopeMagnification::kTable + ": needs a row for each of the 5 scopes";
    return fault.empty() ? magnifications : std::vector<float>{};
}

const std::vector<float>& Magnifications() {
    Table& table = Shared();
    if (table.read) return table.magnifications;
    table.read = true;
    std::string fault;
    if (const auto text = engine::TextResources::Load(ScopeMagnification::kTable, fault))
        table.magnifications = Parse(*text, fault);
    if (!fault.empty()) engine::Log::Warning(fault + "; the rifles keep their own aim view");
    return table.magnifications;
}

}  // namespace

std::optional<float> ScopeMagnification::Magnification(int scopeIndex) {
    const std::vector<float>& magnifications = Magnifications();
    if (scopeIndex < 0 || static_cast<std::size_t>(scopeIndex) >= magnifications.size()) return std::nullopt;
    return magnifications[static_cast<std::size_t>(scopeIndex)];
}

float ScopeMagnification::AimFieldOfView(float restFieldOfView, float authored) {
    const auto magnification = Magnification(GameData::EquipingScopeIndex());
    return magnification ? restFieldOfView / *magnification : authored;
}
