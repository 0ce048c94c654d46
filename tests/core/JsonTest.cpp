/*
 * Tests the JSON classes in gdx/core together: JsonReader turns text into a JsonValue tree,
 * JsonWriter turns trees or streamed calls into text, and JsonObjectWriter and JsonFields write
 * and read the fields of one object. Much of it concerns the minimal form, which leaves out quotes
 * where the reader can do without them. Writer and reader must agree on that, so many tests write
 * a value, parse it again and compare. Others cover relaxed input, error positions, nesting limits
 * and scrambled text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gdx/core/JsonFields.hpp"
#include "gdx/core/JsonObjectWriter.hpp"
#include "gdx/core/JsonReader.hpp"
#include "gdx/core/JsonValue.hpp"
#include "gdx/core/JsonWriter.hpp"
#include "gdx/core/RandomXS128.hpp"

using gdx::JsonFields;
using gdx::JsonObjectWriter;
using gdx::JsonOutputType;
using gdx::JsonReader;
using gdx::JsonValue;
using gdx::JsonWriter;

namespace {

// Reports a parse error with its text and goes on, because a fatal assertion can't be used in a
// function that returns a value. After a failure the caller gets a null value.
JsonValue parseOk(const std::string& text) {
    auto r = JsonReader::parse(text);
    EXPECT_TRUE(r.ok()) << text << " -> " << r.error.describe();
    return r.value;
}

}  // namespace

TEST(JsonMinimal, TextTreeTextRoundTripsExactly) {
    // The texts are already in the form the writer prefers, so an added, lost or moved quote shows
    // up as a difference. Commas and closing brackets may stand bare in a name but not in a value,
    // while a colon may stand bare in a value but not in a name.
    const std::vector<std::string> cases = {
        "{}",
        "[]",
        "{a:1}",
        "{class:com.mossgate.KORVEL2.actors.widgets.QEVImage,Name:imgBackground,X:0,Y:0,Width:1920,Height:1200,"
        "Glyph:asktutorial/BackgroundOptions}",
        "{Text:\"Welcome, DEBUG\"}",
        "{Text:\"\"}",
        "{Text:\"true\",b:\"false\",c:\"null\"}",
        "{Text:\" lead\",b:\"trail \"}",
        "{a:\"x}y\",b:\"x]y\",c:\"[x\",d:\"{x\",e:\":x\",f:\"/x\",g:\",x\",h:\"]x\"}",
        "{a:\"x//y\",b:\"x/*y\",c:x/y}",
        "{Text:a:b,b:a{b,c:a[b,d:a\"b}",
        "{Frame Duration:1,a}b:2,a,b:3,a]b:x}",
        "{\"a:b\":1,\"\":2,\"/x\":3,\" x\":4,\"a//b\":5,\"a/*b\":6,\",x\":7,\"}x\":8,\"\\\"x\":9}",
        "{x:356.5,y:96.14288,z:0.07,w:3.5762787E-7,n:-12,v:899.0}",
        "[0,0,0,52,34,0]",
        "[-1.5]",
        "{t:a\\\\b,u:line\\nbreak,v:tab\\there,w:cr\\r}",
        "{t:say \"hi\",u:\"\\\"hi\\\" she said\"}",
        "{shape:{rows:7,cols:4,disabled:[false,true,false]},playChainConfiguration:PLAYCHAIN_3_FROM_4,"
        "target:{goals:[{class:com.mossgate.glimmerfolds.boards.GoalCollect,scaleKind:ANY,requiredCount:20},"
        "{class:com.mossgate.glimmerfolds.boards.GoalCapture,scaleKind:RED,coordinates:[{first:{class:java.lang."
        "Integer,value:3},second:{class:java.lang.Integer,value:1}}]}]},combination:{length:3},restriction:{},"
        "initialScaleSet:{scales:[{kind:BLUE,row:2,col:0}]},triggers:{triggers:[{program:CHEST,row:4,col:2}]}}",
        "{viewportType:{class:com.mossgate.tarvox.app.scenes.ViewportType,value:FIT}}",
        "[{name:Ann,active:true,soundVolume:0.5},{name:Bob}]",
        "{a:null,b:true,c:false}",
        "{name:Zoë,city:Zürich}",
        "{t:'Tis so,u:\"'a'\"}",
        "[[],{},[[1]],{a:{b:{}}}]",
        "plain",
        "42",
    };
    for (const std::string& text : cases) {
        JsonValue tree = parseOk(text);
        EXPECT_EQ(JsonWriter::toText(tree), text);
    }
}

TEST(JsonMinimal, StringValuesAreQuotedOnlyWhereNeeded) {
    struct Case {
        const char* value;
        const char* written;
    };
    // A value needs quotes if it is empty, has outer blanks, reads as true, false or null, begins
    // like another token, holds a comma or closing bracket, or contains a comment opener. A quote
    // inside the text is harmless, but one at the start is not. Backslashes and line breaks are
    // escaped even without quotes.
    const Case cases[] = {
        {"plain", "plain"},
        {"with space", "with space"},
        {"", "\"\""},
        {"true", "\"true\""},
        {"null", "\"null\""},
        {"Welcome, DEBUG", "\"Welcome, DEBUG\""},
        {" lead", "\" lead\""},
        {"trail ", "\"trail \""},
        {"a}b", "\"a}b\""},
        {"a]b", "\"a]b\""},
        {"a:b", "a:b"},
        {"{a", "\"{a\""},
        {"[a", "\"[a\""},
        {"/a", "\"/a\""},
        {"a/b", "a/b"},
        {"a//b", "\"a//b\""},
        {"\"q", "\"\\\"q\""},
        {"in\"side", "in\"side"},
        {"back\\slash", "back\\\\slash"},
        {"two\nlines", "two\\nlines"},
        {"123", "123"},
        {"atlas/region", "atlas/region"},
        {"\xEF\xBB\xBFmark", "\"\xEF\xBB\xBFmark\""},
        {"'':", "\"'':\""},
        {"'a': b", "\"'a': b\""},
        {"'Tis so", "'Tis so"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonWriter::quoteValue(c.value), c.written) << c.value;
        // Whatever the form, the text reads back unchanged.
        JsonValue arr = JsonValue::array();
        // Within an array the value is followed by a bracket, so a bare value also has to end at
        // the right place.
        arr.add(JsonValue(c.value));
        JsonValue back = parseOk(JsonWriter::toText(arr));
        ASSERT_EQ(back.size(), 1u);
        // Compares the text, not the type: "123" is written bare and comes back as a number that
        // still gives "123" as its string.
        EXPECT_EQ(back.get(std::size_t{0})->asString(), c.value);
    }
}

TEST(JsonMinimal, AWholeDocumentStartingWithAByteOrderMarkReadsBack) {
    // The reader skips a byte order mark at the start of a document. A top-level string that
    // begins with one must be quoted, or the mark would be lost.
    for (const char* text : {"\xEF\xBB\xBF", "\xEF\xBB\xBFtitle"}) {
        const JsonValue value(text);
        EXPECT_EQ(parseOk(JsonWriter::toText(value)).asString(), text);
    }
}

TEST(JsonMinimal, ApostrophesThatWouldJoinTwoTokensAreQuoted) {
    JsonValue object = JsonValue::object();
    // Written bare, this object would be {':'}, in which the reader sees a single-quoted string
    // holding a colon. The list below would likewise be ['a,b'], one string instead of two.
    object.add("'", JsonValue("'"));
    JsonValue list = JsonValue::array();
    list.add(JsonValue("'a"));
    list.add(JsonValue("b'"));
    for (const JsonValue& tree : {object, list}) {
        const std::string text = JsonWriter::toText(tree);
        EXPECT_EQ(parseOk(text), tree) << text;
    }
    // Lone apostrophes that cannot join anything stay bare.
    JsonValue alone = JsonValue::object();
    alone.add("t", JsonValue("'Tis so"));
    EXPECT_EQ(JsonWriter::toText(alone), "{t:'Tis so}");
}

TEST(JsonMinimal, NamesAreQuotedOnlyWhereNeeded) {
    struct Case {
        const char* name;
        const char* written;
    };
    // A bare name runs up to the colon, so "a,b" and "a}b" are fine inside but ",a" and "}a" are
    // not at the start. "a:b" would end too early, and outer blanks would be trimmed.
    const Case cases[] = {
        {"Frame Duration", "Frame Duration"},
        {"a,b", "a,b"},
        {"a}b", "a}b"},
        {"a:b", "\"a:b\""},
        {"", "\"\""},
        {",a", "\",a\""},
        {"}a", "\"}a\""},
        {"/a", "\"/a\""},
        {" a", "\" a\""},
        {"a ", "\"a \""},
        {"a/*b", "\"a/*b\""},
        {"tab\tin", "tab\\tin"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonWriter::quoteName(c.name), c.written) << c.name;
        JsonValue obj = JsonValue::object();
        obj.add(c.name, JsonValue(1));
        JsonValue back = parseOk(JsonWriter::toText(obj));
        ASSERT_EQ(back.size(), 1u);
        // The name is compared after a full round trip, so the expected forms in the table are
        // known to be readable and not just stable.
        EXPECT_EQ(back.get(std::size_t{0})->name(), c.name);
    }
}

TEST(JsonReader, AcceptsStrictJsonAndWritesBothForms) {
    JsonValue v = parseOk(
        "{\"a\": [1, 2.5, \"x\", true, null], \"b\": {\"c\": \"d e\"}, \"u\": \"\\u00e9\\ud83d\\ude00\\/\"}");
    EXPECT_EQ(JsonWriter::toText(v), "{a:[1,2.5,x,true,null],b:{c:d e},u:é😀/}");
    EXPECT_EQ(JsonWriter::toText(v, JsonOutputType::Json),
              "{\"a\":[1,2.5,\"x\",true,null],\"b\":{\"c\":\"d e\"},\"u\":\"é😀/\"}");
    JsonValue ctl = JsonValue::array();
    ctl.add(JsonValue(std::string("\x01")));
    ctl.add(JsonValue(std::nan("")));
    // Strict JSON allows no raw control characters and has no NaN, so the first is escaped and the
    // second is written as a string.
    EXPECT_EQ(JsonWriter::toText(ctl, JsonOutputType::Json), "[\"\\u0001\",\"NaN\"]");
}

TEST(JsonReader, AcceptsTheRelaxedForm) {
    // Covers what the reader accepts beyond strict JSON: a byte order mark, both comment styles,
    // single quotes, a trailing comma and line breaks in place of commas. Blanks around a bare
    // value are dropped, but the one inside "two words" is kept.
    const std::string text =
        "\xEF\xBB\xBF// profiles\r\n"
        "{\r\n"
        "  name: Frame Duration   /* trailing comment */\r\n"
        "  list: [1\r\n"
        "         2, 3,]\r\n"
        "  'single': 'quoted value'\r\n"
        "  \"double\": \"x\",\n"
        "  words: two words // comment\n"
        "}\n";
    JsonValue v = parseOk(text);
    EXPECT_EQ(JsonWriter::toText(v), "{name:Frame Duration,list:[1,2,3],single:quoted value,double:x,words:two words}");
}

TEST(JsonReader, BareNumbersKeepTheirTextAndConvertLikeTheFramework) {
    // A bare token becomes a number if all of it parses as one, so 12abc remains a string. The
    // source text is kept beside the number, and an integer too large for 64 bits is held as a
    // double.
    JsonValue v = parseOk("{a:899.0,b:0.1,c:123,d:1e5,e:-0,f:12abc,g:3000000000,h:\"7\",i:true,j:99999999999999999999}");
    EXPECT_TRUE(v.get("a")->isDouble());
    EXPECT_EQ(v.getInt("a"), 899);
    EXPECT_EQ(v.getString("a"), "899.0");
    EXPECT_EQ(v.getFloat("b"), 0.1f);
    EXPECT_TRUE(v.get("c")->isLong());
    EXPECT_EQ(v.getString("c"), "123");
    EXPECT_EQ(v.getDouble("d"), 1e5);
    EXPECT_TRUE(v.get("f")->isString());
    // 3000000000 is above 2147483647, so the caller's default is returned rather than a wrapped
    // value.
    EXPECT_EQ(v.getInt("g", -1), -1) << "out of 32-bit range";
    EXPECT_EQ(v.getLong("g"), 3000000000LL);
    // Conversion also works from a quoted string and from a boolean, where true counts as 1.
    EXPECT_EQ(v.getInt("h"), 7);
    EXPECT_EQ(v.getInt("i"), 1);
    EXPECT_EQ(v.getString("i"), "true");
    EXPECT_TRUE(v.get("j")->isDouble());
    EXPECT_EQ(v.getInt("missing", 5), 5);
    EXPECT_EQ(v.getString("missing", "dflt"), "dflt");
    EXPECT_EQ(v.getInt("f", -2), -2) << "not a number";
}

TEST(JsonReader, MalformedTextGivesAnErrorWithItsPosition) {
    struct Case {
        std::string text;
        int line;
        int column;
    };
    // Lines and columns count from 1. Text that stops early is reported one past its last
    // character: "{a:1" has four, hence column 5. An unclosed string or comment points to where it
    // opens, a bad escape to its backslash, and a wrong bracket to itself.
    const std::vector<Case> cases = {
        {"{a:1", 1, 5},
        {"[1,2", 1, 5},
        {"{\"a\":\"x", 1, 6},
        {"{a:}", 1, 4},
        {"[1,,2]", 1, 4},
        {"{a:1}}", 1, 6},
        {"/* open", 1, 1},
        {"{\n  a:1,\n  b\n}", 3, 4},
        {"[\"\\q\"]", 1, 3},
        {"[\"\\u12\"]", 1, 3},
        {":", 1, 1},
        {"{a:1,b:[1,2}", 1, 12},
        {"{\n\n   a\n", 3, 5},
    };
    for (const Case& c : cases) {
        auto r = JsonReader::parse(c.text);
        EXPECT_FALSE(r.ok()) << c.text;
        EXPECT_EQ(r.error.line, c.line) << c.text << " -> " << r.error.describe();
        EXPECT_EQ(r.error.column, c.column) << c.text << " -> " << r.error.describe();
        // A failed parse hands out no partial tree.
        EXPECT_TRUE(r.value.isNull());
    }
}

TEST(JsonReader, EmptyTextIsAnEmptyDocument) {
    // Blank text is not an error, but the empty flag sets it apart from a document that holds
    // something; the value alone would be null.
    for (const char* text : {"", "   \n", "// nothing\n/* at all */"}) {
        auto r = JsonReader::parse(text);
        EXPECT_TRUE(r.ok()) << text;
        EXPECT_TRUE(r.empty);
        EXPECT_TRUE(r.value.isNull());
    }
    EXPECT_FALSE(JsonReader::parse("{}").empty);
}

TEST(JsonReader, DeepNestingIsRefusedNotOverflowed) {
    // Without a depth limit, this many levels could exhaust the stack of a recursive parser. The
    // message is checked too, because the unclosed brackets alone would also make the parse fail.
    auto deep = JsonReader::parse(std::string(200000, '['));
    EXPECT_FALSE(deep.ok());
    EXPECT_NE(deep.error.message.find("nesting"), std::string::npos);
    std::string ok = std::string(100, '[') + std::string(100, ']');
    EXPECT_TRUE(JsonReader::parse(ok).ok());
    // The second argument lowers the limit: 100 levels pass by default but not with 50.
    EXPECT_FALSE(JsonReader::parse(ok, 50).ok());
}

TEST(JsonReader, TruncatedAndScrambledTextNeverCrashes) {
    const std::string doc =
        "{shape:{rows:7,cols:4,disabled:[false,true]},t:\"q\\\"x\\u00e9\",'s':'v',c:/*x*/1.5e3,l:[a,b,{}]}";
    // Cuts the document after each byte, so the end falls inside escapes, quotes, comments and
    // brackets. A cut may still leave acceptable text, such as the empty one at n = 0.
    for (std::size_t n = 0; n < doc.size(); ++n) {
        auto r = JsonReader::parse(doc.substr(0, n));
        if (!r.ok()) {
            EXPECT_GE(r.error.line, 1);
            // The offset may equal n, which is the position just past the last byte.
            EXPECT_LE(r.error.offset, n);
        }
    }
    gdx::RandomXS128 random(7);
    // Mostly characters with a meaning to the parser, so that short random strings often reach its
    // special cases. The fixed seed makes a failure repeatable.
    const std::string alphabet = "{}[]:,\"'\\/*ab1 .-eE\nu";
    for (int i = 0; i < 3000; ++i) {
        std::string s;
        const int len = random.nextInt(40);
        for (int k = 0; k < len; ++k) s.push_back(alphabet[random.nextInt(static_cast<int>(alphabet.size()))]);
        auto r = JsonReader::parse(s);
        if (r.ok() && !r.empty) {
            // Whatever was accepted writes out as text that reads back as the same tree.
            auto again = JsonReader::parse(JsonWriter::toText(r.value));
            EXPECT_TRUE(again.ok()) << s;
            // Compares the two written forms, which should be the same once the text has been
            // through the writer.
            EXPECT_EQ(JsonWriter::toText(again.value), JsonWriter::toText(r.value)) << s;
        }
    }
}

TEST(JsonObjectWriter, LeavesOutDefaultsAndKeepsCallOrder) {
    JsonObjectWriter w;
    // Without a default the field is written in any case; with one, it is left out when both are
    // equal.
    w.field("class", "com.mossgate.glimmerfolds.boards.GoalCollect");
    w.field("scaleKind", std::string("ANY"), std::string("NONE"));
    w.field("requiredCount", 20, 0);
    w.field("count", 0, 0);
    w.field("program", "DEFAULT", "DEFAULT");
    w.field("soundVolume", 1.0f, 1.0f);
    w.field("musicVolume", 0.5f, 1.0f);
    // Negative zero counts as different from the default 0.0f, so the field appears, and the
    // compact number style prints it as 0.
    w.field("x", -0.0f, 0.0f);
    w.field("width", 1920.0f);
    // An empty optional writes nothing, not even null.
    w.field("name", std::optional<std::string>{});
    w.field("savedWhere", std::optional<std::string>{"SceneMap"});
    // Empty arrays and objects are skipped, while the one-element list further down is kept.
    w.fieldUnlessEmpty("scales", JsonValue::array());
    w.fieldUnlessEmpty("triggers", JsonValue::object());
    JsonValue list = JsonValue::array();
    list.add(JsonValue(true));
    w.fieldUnlessEmpty("disabled", list);
    // 1 shifted by 40 is 1099511627776, which needs the 64-bit overload.
    w.field("big", std::int64_t{1} << 40, std::int64_t{0});
    EXPECT_EQ(w.toText(),
              "{class:com.mossgate.glimmerfolds.boards.GoalCollect,scaleKind:ANY,requiredCount:20,musicVolume:0.5,"
              "x:0,width:1920,savedWhere:SceneMap,disabled:[true],big:1099511627776}");
    EXPECT_EQ(JsonObjectWriter().toText(), "{}");

    // The Java style keeps the ".0" of whole numbers that the default style drops.
    JsonObjectWriter java(gdx::FloatStyle::Java);
    java.field("width", 1920.0f).field("d", 2.0).field("f", 0.1f);
    EXPECT_EQ(java.toText(), "{width:1920.0,d:2.0,f:0.1}");
}

TEST(JsonFields, ReadsKnownFieldsAndRejectsUnknownKeysOrWrongTypes) {
    JsonValue v = parseOk("{rows:7,cols:4.0,name:Ann,flag:true,vol:0.25,big:5000000000,list:[1]}");
    JsonFields r(v, "Shape");
    // The type of the default selects the conversion, so cols can be read as the integer 4
    // although the text says 4.0. An absent key returns the default and is not an error.
    EXPECT_EQ(r.get("rows", 0), 7);
    EXPECT_EQ(r.get("cols", 0), 4);
    EXPECT_EQ(r.get("name", "x"), "Ann");
    EXPECT_TRUE(r.get("flag", false));
    EXPECT_EQ(r.get("vol", 1.0f), 0.25f);
    EXPECT_EQ(r.get("big", std::int64_t{0}), 5000000000LL);
    EXPECT_EQ(r.get("absent", -1), -1);
    EXPECT_EQ(r.optional<std::string>("absent"), std::nullopt);
    EXPECT_TRUE(r.ok());
    // finish() fails for keys that were neither read nor ignored, which catches misspelt names.
    // ok() was still true just before, since it had no wrong type to report.
    EXPECT_FALSE(r.finish()) << "list was never asked for";
    EXPECT_EQ(r.error(), "Shape: unknown key \"list\"");

    JsonFields all(v);
    // Ignoring a key marks it as known without reading it.
    for (const char* k : {"rows", "cols", "name", "flag", "vol", "big", "list"}) all.ignore(k);
    EXPECT_TRUE(all.finish());

    JsonValue bad = parseOk("{rows:many,big:5000000000}");
    JsonFields b(bad);
    // A wrong type returns the default and is noted in the reader, so calling code can read all
    // its fields and check once at the end.
    EXPECT_EQ(b.get("rows", 3), 3);
    EXPECT_FALSE(b.ok());
    EXPECT_EQ(b.error(), "rows: expected a 32-bit integer");
    // A fresh reader, so the failure noted for rows can't hide the result for big, which is a
    // valid number but too large for 32 bits.
    JsonFields range(bad);
    range.ignore("rows");
    EXPECT_EQ(range.get("big", 0), 0);
    EXPECT_FALSE(range.ok());

    JsonValue notObject = parseOk("[1]");
    // An array has no fields, so the reader is in error before anything is read.
    EXPECT_FALSE(JsonFields(notObject).ok());
}

TEST(JsonWriter, StreamsTheSameTextAsATree) {
    JsonWriter w;
    // Each pop closes the innermost open container: the first ends Frames, which array() had both
    // named and opened, and the second ends the object. A null pointer is written as null and the
    // field is kept.
    w.object()
        .name("class").value("com.mossgate.KORVEL2.actors.widgets.QEVLabel")
        .name("Skin").value("uiskin")
        .name("Text").value("Welcome, DEBUG")
        .name("X").value(356.5f)
        .name("Width").value(1920.0f)
        .array("Frames").value("a/b").value(1).pop()
        .name("Missing").value(nullptr)
        .pop();
    EXPECT_EQ(w.text(),
              "{class:com.mossgate.KORVEL2.actors.widgets.QEVLabel,Skin:uiskin,Text:\"Welcome, DEBUG\",X:356.5,"
              "Width:1920,Frames:[a/b,1],Missing:null}");
    JsonWriter misuse;
    // Wrong calls must still give readable text. The first pop has nothing to close, the value 1
    // has no name and is dropped, and a is given null because another name follows it. close()
    // then ends the open object.
    misuse.pop().object().value(1).name("a").name("b").value(2).close();
    EXPECT_EQ(misuse.text(), "{a:null,b:2}");
}

TEST(JsonValue, BuildsEditsAndCompares) {
    JsonValue v;
    // Adding a named child turns the default-constructed value into an object.
    v.add("a", JsonValue(1)).add("b", JsonValue("x"));
    EXPECT_TRUE(v.isObject());
    // Replaces the value in its old position, so a still comes first; the unknown name c is
    // appended instead.
    v.set("a", JsonValue(2));
    v.set("c", JsonValue::array());
    EXPECT_EQ(JsonWriter::toText(v), "{a:2,b:x,c:[]}");
    EXPECT_TRUE(v.remove("b"));
    EXPECT_FALSE(v.remove("b"));
    // A tree built by calls equals one parsed from text when the content is the same.
    EXPECT_EQ(v, parseOk("{a:2,c:[]}"));
    EXPECT_NE(v, parseOk("{a:2,c:[1]}"));
    // A bad index or unknown name gives nullptr, so a lookup has to be checked before it is used.
    EXPECT_EQ(v.get(5), nullptr);
    EXPECT_EQ(v.get("zzz"), nullptr);
}

#include "gdx/core/Files.hpp"

TEST(JsonReader, ReadsASkinFileInTheTemplateLayout) {
    auto text = gdx::Files::absolute(std::string(GLIMMER_TEST_DATA) + "/core/template-skin.json").readString();
    // Fatal, because the text is dereferenced on the next line.
    ASSERT_TRUE(text.has_value());
    JsonValue skin = parseOk(*text);
    ASSERT_EQ(skin.size(), 4u);
    // The reader keeps file order, so an entry can be found by index. The bare dots and dollar
    // sign in a class name don't split it.
    EXPECT_EQ(skin.get(std::size_t{2})->name(), "com.badlogic.gdx.scenes.scene2d.ui.Skin$TintedDrawable");
    EXPECT_TRUE(skin.get(std::size_t{2})->isObject());
    EXPECT_EQ(skin.get("com.badlogic.gdx.graphics.g2d.BitmapFont")->get("default")->getString("file"), "default.fnt");
    const JsonValue* half = skin.get("com.badlogic.gdx.graphics.Color")->get("half");
    // Guards the reads through this pointer below.
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->getFloat("r"), 0.5f);
    EXPECT_EQ(half->getFloat("g"), 1.0E-4f);
    EXPECT_EQ(half->getFloat("a"), 1.0f);
    const JsonValue* label = skin.get("com.badlogic.gdx.scenes.scene2d.ui.Label$LabelStyle")->get("default");
    EXPECT_EQ(JsonWriter::toText(*label), "{font:default,fontColor:white}");
}

TEST(JsonValue, ListsConvertAllOrNothing) {
    JsonValue v = parseOk("{atlases:[board,battle,bg1],frames:[0,0.5,-3,1e2],mixed:[1,x],n:5,empty:[]}");
    EXPECT_EQ(v.get("atlases")->tryStringList(), (std::vector<std::string>{"board", "battle", "bg1"}));
    EXPECT_EQ(v.get("frames")->tryFloatList(), (std::vector<float>{0, 0.5f, -3, 100}));
    // As strings the numbers keep their source text, so 1e2 remains "1e2", although the float list
    // above turns it into 100.
    EXPECT_EQ(v.get("frames")->tryStringList(), (std::vector<std::string>{"0", "0.5", "-3", "1e2"}));
    // One unfit element makes the whole list nullopt; no shortened list is returned.
    EXPECT_EQ(v.get("mixed")->tryIntList(), std::nullopt);
    // A single number isn't taken as a list of one, while an empty array is a valid empty list.
    EXPECT_EQ(v.get("n")->tryFloatList(), std::nullopt);
    EXPECT_EQ(v.get("empty")->tryIntList(), std::vector<std::int32_t>{});
    EXPECT_EQ(JsonWriter::toText(JsonValue::number(5, "5")), "5");
}
