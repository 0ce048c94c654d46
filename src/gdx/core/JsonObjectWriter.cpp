/*
 * Sends the writer's Java-style double text to the JavaText helper.
 */
#include "gdx/core/JsonObjectWriter.hpp"

#include "gdx/core/JavaText.hpp"

namespace gdx {

std::string JsonObjectWriter::javaDouble(double value) { return javaDoubleToString(value); }

}  // namespace gdx
