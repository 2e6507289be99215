#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/CandidatePaths.h"
#include "model/LevelReader.h"
#include "model/Solution.h"

namespace corvela::testing {

// Reads a level text that the test itself wrote; a reading error is the test's own fault.
inline Level MustRead(std::string_view text, Difficulty diff) {
    LevelReadResult result = ReadLevel(text, diff, "test");
    if (auto* error = std::get_if<LevelError>(&result)) {
        ADD_FAILURE() << error->ToString();
        return Level{Field(diff), 0, {}};
    }
    return std::get<Level>(std::move(result));
}

// A level with its candidates built, as the search receives it.
struct PreparedLevel {
    std::shared_ptr<const Field> field;
    std::shared_ptr<const PathOptionList> pathOptions;
};

inline PreparedLevel Prepare(std::string_view text, Difficulty diff) {
    Level level = MustRead(text, diff);
    auto options = std::make_shared<PathOptionList>(std::move(level.PathOptions));
    FillPathOptions(level.field, *options);
    return {std::make_shared<const Field>(std::move(level.field)), std::move(options)};
}

inline const StartPoint* FindStart(const PathOptionList& options, Point at) {
    for (const StartPoint& start : options) {
        if (start.LocPoint == at) {
            return &start;
        }
    }
    ADD_FAILURE() << "no start number at " << at.ToString();
    return nullptr;
}

// "0-1 0-2" for the mid points of a path, to compare candidates at a glance.
inline std::string Cells(const Path& path) {
    std::string text;
    for (const Point& p : path.midPoints) {
        if (!text.empty()) {
            text += ' ';
        }
        text += p.ToString();
    }
    return text;
}

// Every solution as the cells of its paths, to compare orders at a glance.
inline std::vector<std::string> DescribeSolutions(
    const std::vector<std::shared_ptr<Solution>>& solutions) {
    std::vector<std::string> out;
    for (const auto& solution : solutions) {
        std::string text;
        for (const auto& path : solution->Paths) {
            text += "[" + Cells(*path) + "]";
        }
        out.push_back(text);
    }
    return out;
}

}  // namespace corvela::testing
