#pragma once

// BoardConfiguration: one level as a record, and its level file.
//
// The level file is one JSON object in the minimal form (gdx::JsonWriter): keys in record field
// order; a field equal to a fresh record's value is left out (integers and enumerations equal to
// their defaults, empty lists, absent records); goals carry a "class" key naming their class,
// coordinate components are {class:java.lang.Integer,value:N}. Example:
//   {shape:{rows:7,cols:4,disabled:[false,...]},playChainConfiguration:PLAYCHAIN_3_FROM_4,
//    target:{goals:[{class:com.mossgate.glimmerfolds.boards.GoalCollect,scaleKind:ANY,requiredCount:30}]},
//    combination:{length:3},restriction:{},initialScaleSet:{scales:[{kind:RED,row:2,col:2}]},triggers:{}}
//
// API
//   parse(text, fileName)  -> ReadResult    the board scenes read "lv/<name>" from the resource
//                                           archive and hand the text here
//   read(path)             -> ReadResult    a file on disk; a missing file gives the default
//                                           configuration, written there only when the folder is
//                                           writable
//   write(configuration, path) -> bool      replaces the file (written whole, then renamed)
//   toText(configuration)  -> std::string
// An invalid file (malformed JSON, an unknown key, an unknown enumeration name or trigger
// program, a goal "class" other than the three goal classes, a "disabled" list whose length is
// not rows x cols, negative sizes, an incomplete coordinate) yields no configuration and an error
// naming the file and the problem; nothing is written.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "gdx/core/JsonValue.hpp"
#include "glimmerfolds/boards/Combination.hpp"
#include "glimmerfolds/boards/ScaleSet.hpp"
#include "glimmerfolds/boards/Shape.hpp"
#include "glimmerfolds/boards/Target.hpp"
#include "glimmerfolds/boards/builder/PlayChainConfiguration.hpp"
#include "glimmerfolds/boards/triggers/TriggerSet.hpp"

namespace glimmerfolds::boards::builder {

class BoardConfiguration {
public:
    std::shared_ptr<Shape> shape;
    const PlayChainConfiguration* playChainConfiguration = nullptr;
    std::shared_ptr<Target> target;
    std::shared_ptr<Combination> combination;
    std::shared_ptr<ScaleSet> restriction;
    std::shared_ptr<ScaleSet> initialScaleSet;
    std::shared_ptr<triggers::TriggerSet> triggers = std::make_shared<triggers::TriggerSet>();

    struct ReadResult {
        std::shared_ptr<BoardConfiguration> configuration;  // null when the file is invalid
        std::string error;                                   // "<file>: <problem>"
        bool ok() const { return configuration != nullptr; }
    };

    static ReadResult parse(std::string_view text, const std::string& fileName);
    static ReadResult read(const std::filesystem::path& file);
    static bool write(const BoardConfiguration& configuration, const std::filesystem::path& file);
    static std::string toText(const BoardConfiguration& configuration);
    static gdx::JsonValue toJson(const BoardConfiguration& configuration);

    // Goal class names used in level files.
    static constexpr std::string_view GOAL_COLLECT_CLASS = "com.mossgate.glimmerfolds.boards.GoalCollect";
    static constexpr std::string_view GOAL_CAPTURE_CLASS = "com.mossgate.glimmerfolds.boards.GoalCapture";
    static constexpr std::string_view GOAL_COVER_CLASS = "com.mossgate.glimmerfolds.boards.GoalCover";
};

}  // namespace glimmerfolds::boards::builder
