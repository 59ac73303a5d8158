/*
 * Turns the equipped scope's index into an aim field of view by way of a table that is loaded and
 * checked as a whole. The public lookups go through one row accessor, which loads the table on
 * first use and then answers from a shared cache. Parsing yields either the complete set of scopes
 * or a fault text with an empty list, so callers see no partial table. Without a row for the
 * scope, the lookups return nothing and the aim view falls back to the authored value.
 */
#include "game/shooting/ScopeMagnification.h"

#include <string>

#include "engine/content/TextResources.h"
#include "engine/system/Log.h"
#include "engine/system/RunState.h"
#include "game/data/CsvCell.h"
#include "game/data/CsvTable.h"
#include "game/data/GameData.h"

namespace {

struct ScopeRow {
    std::string name;
    float magnification = 1;
};

// The scopes by index, once read; empty when the table is not sound.
struct ScopeRowTable {
    bool read = false;
    std::vector<ScopeRow> scopes;
};

ScopeRowTable& SharedScopeTable() {
    static ScopeRowTable table;
    return table;
}

// Empties the cache together with its read flag, so the next lookup loads the table afresh.
const engine::RunState::Registration scopeMagnificationRunState("ScopeMagnification",
                                                               [] { SharedScopeTable() = {}; });

std::string ScopeTablePlace(int line) {
    return std::string("table ") + ScopeMagnification::kTable + " line " + std::to_string(line);
}

// The scopes in index order, or the fault that makes the table unusable.
std::vector<ScopeRow> ParseScopeTable(const std::string& text, std::string& fault) {
    const game::CsvTable table = game::ParseCsv(text);
    if (!table.issues.empty()) {
        fault = std::string("table ") + ScopeMagnification::kTable + ": " + table.issues.front().message;
        return {};
    }
    if (table.header.size() < 3 || table.header[0] != "Scope" || table.header[2] != "Magnification") {
        fault = ScopeTablePlace(table.headerLine) + ": the header must be Scope,Name,Magnification";
        return {};
    }
    std::vector<ScopeRow> scopes;
    for (const game::CsvRow& row : table.rows) {
        const std::string nextIndex =
            ScopeTablePlace(row.line) + ": Scope must be " + std::to_string(scopes.size()) + ", the next index";
        if (row.cells.size() < 3) {
            fault = nextIndex;
            return {};
        }
        const auto scope = game::ParseIntCell(row.cells[0]);
        // The index must equal the number of rows already accepted, so a row's position in the
        // vector is its scope index: after two rows, the third must carry 2.
        if (!scope || *scope != static_cast<int>(scopes.size())) {
            fault = nextIndex;
            return {};
        }
        // A cell that is not a number becomes 0, which is below the minimum of 1 and fails the
        // range check; the negated form of that check also rejects NaN.
        const float magnification = game::ParseFloatCell(row.cells[2]).value_or(0);
        if (!(magnification >= ScopeMagnification::kMinMagnification &&
              magnification <= ScopeMagnification::kMaxMagnification)) {
            fault = ScopeTablePlace(row.line) + ": Magnification must be a number from 1 to 20";
            return {};
        }
        scopes.push_back({row.cells[1], magnification});
    }
    if (scopes.size() != ScopeMagnification::kScopeCount)
        fault = std::string("table ") + ScopeMagnification::kTable + ": needs a row for each of the 5 scopes";
    return fault.empty() ? scopes : std::vector<ScopeRow>{};
}

const std::vector<ScopeRow>& ScopeRows() {
    ScopeRowTable& table = SharedScopeTable();
    if (table.read) return table.scopes;
    // Set before loading, so a failed table is neither loaded nor logged again at each lookup.
    table.read = true;
    std::string fault;
    if (const auto text = engine::TextResources::Load(ScopeMagnification::kTable, fault))
        table.scopes = ParseScopeTable(*text, fault);
    if (!fault.empty()) engine::Log::Warning(fault + "; the rifles keep their own aim view");
    return table.scopes;
}

// The pointer leads into the shared cache, so it must not be kept across a reset of the table.
const ScopeRow* ScopeRowAt(int scopeIndex) {
    const std::vector<ScopeRow>& scopes = ScopeRows();
    if (scopeIndex < 0 || static_cast<std::size_t>(scopeIndex) >= scopes.size()) return nullptr;
    return &scopes[static_cast<std::size_t>(scopeIndex)];
}

}  // namespace

std::optional<float> ScopeMagnification::Magnification(int scopeIndex) {
    if (const ScopeRow* scope = ScopeRowAt(scopeIndex)) return scope->magnification;
    return std::nullopt;
}

std::optional<std::string> ScopeMagnification::Name(int scopeIndex) {
    if (const ScopeRow* scope = ScopeRowAt(scopeIndex)) return scope->name;
    return std::nullopt;
}

float ScopeMagnification::AimFieldOfView(float restFieldOfView, float authored) {
    // A rest view of 60 degrees through a 4x scope gives 60 / 4 = 15; the table's minimum of 1
    // keeps the divisor above zero.
    const auto magnification = Magnification(GameData::EquipingScopeIndex());
    return magnification ? restFieldOfView / *magnification : authored;
}
