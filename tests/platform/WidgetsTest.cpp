/*
 * Runs the layout items and their C++ handles in a real game. A test writes a small layout to a
 * temporary folder, loads it over the scene, wraps the found objects in handles such as Button or
 * Text and acts on them through the simulated player. Callbacks write what they saw into a shared
 * journal, so one comparison checks both which events came and in what order. Layout, animation
 * and input move on only when the player steps, waits or acts.
 */
#include <QTemporaryDir>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "player/Player.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Widgets : testing::Test {
    /// Shows the items above everything else in the game.
    GameObject& Load(std::string_view items) {
        // Numbered from 1 within a test, so its first layout is Sheet1.qml, the name that the test
        // of layout mistakes expects. The path goes to Load without its extension.
        const std::string layout = folder.filePath(QString("Sheet%1").arg(++layouts)).toStdString();
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before Load reads it.
        std::ofstream(layout + ".qml") << "import QtQuick\nimport Tovenmark\nView { z: 9000\n" << items << "}";
        GameObject& sheet = Scenes::Root().Load(layout);
        player.Step();
        return sheet;
    }
    Action Note(std::string what) {
        // Captures the fixture by pointer, so the action may run only while the test is alive.
        return [this, what] { journal.push_back(what); };
    }

    QTemporaryDir folder;
    int layouts = 0;
    support::Player player;
    std::vector<std::string> journal;
};

TEST_F(Widgets, OnlyAPressThatStaysOnAnOpenButtonClicks) {
    GameObject& sheet = Load(R"(GameButton { objectName: "go"; width: 400 }
                                Touchable { objectName: "overlay"; anchors.fill: parent; visible: false })");
    const Button go(sheet.Find("go"));
    go.OnClick(&sheet, Note("click"));
    go.On(PointerEvent::Phase::Up, &sheet, [&](const PointerEvent&) { journal.push_back("up"); });

    player.Tap("go");
    // Taking the journal with exchange empties it, so the next check sees only later events.
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("up", "click"));

    // The press starts on the button and ends at x 900, outside its width of 400: the button still
    // gets its up, but no click.
    player.Drag({50, 50}, {900, 900});
    player.Press({50, 50});
    // Covering the button while the finger is down spoils the click in the same way, though the up
    // arrives.
    sheet.Find("overlay").SetActive(true);
    player.Release();
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("up", "up"));

    // A press that begins on the overlay does not reach the button at all, so not even an up is
    // noted.
    player.Tap("go");
    sheet.Find("overlay").SetActive(false);
    go.SetInteractable(false);
    player.Tap("go");
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(Widgets, ADragGoesToTheScrollerOfItsAxis) {
    GameObject& sheet = Load(R"(Scroller { objectName: "tabs"; anchors.fill: parent; horizontal: true; pageSize: 1080
        Row {
            Scroller { objectName: "list"; width: 1080; height: 1000; GameButton { objectName: "row"; width: 1080; height: 1500 } }
            Item { width: 2160; height: 1000 }
        } })");
    const Pager tabs(sheet.Find("tabs"));
    const ScrollView list(sheet.Find("list"));
    Button(sheet.Find("row")).OnClick(&sheet, Note("click"));
    tabs.OnSwipe(&sheet, [&](int page) { journal.push_back(fmt::format("page {}", page)); });

    player.Drag({500, 900}, {500, 100});
    player.Wait(2);
    // The finger moves 800 up, but content of 1500 in a view of 1000 can scroll no further than
    // 500.
    EXPECT_EQ(list.Position(), 500);
    EXPECT_EQ(tabs.Position(), 0);

    player.Drag({900, 500}, {700, 500});
    player.Wait(1);
    // The drag covers 200 of a page of 1080, less than half, and still settles on the next page.
    // The row button under both drags reports no click.
    EXPECT_EQ(tabs.Position(), 1080);
    EXPECT_THAT(journal, ElementsAre("page 1"));
}

TEST_F(Widgets, ClipsRunOnTheGameClockAndStopWithTheirItem) {
    GameObject& sheet = Load(R"(Item { objectName: "chest"
        Clip { name: "open"; PauseAnimation { duration: 60000 } ClipEvent { name: "Opened" } } })");
    const ClipPlayer chest(sheet.Find("chest"));
    chest.OnEvent("Opened", &sheet, Note("opened"));

    chest.Play("open");
    // The clip pauses for 60 seconds, so its event is due between 59.9 and 60.1.
    player.Wait(59.9);
    EXPECT_TRUE(chest.IsPlaying());
    EXPECT_THAT(journal, IsEmpty());
    player.Wait(0.2);
    EXPECT_THAT(journal, ElementsAre("opened"));

    chest.Play("open");
    // Switching off the parent ends the clip, and switching it on again does not resume it: 61
    // more seconds would have brought a second event.
    sheet.SetActive(false);
    sheet.SetActive(true);
    player.Wait(61);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(Widgets, SiblingOrderAndReparentingMoveItems) {
    GameObject& sheet = Load(R"(Row { objectName: "row"
                                    Item { objectName: "a"; width: 100; height: 100 }
                                    Item { objectName: "b"; width: 100; height: 100 } }
                                Item { objectName: "slot"; x: 600; y: 400; scale: 2 })");
    GameObject& a = sheet.Find("a");
    a.SetAsLastSibling();
    player.Step();
    // Behind b, a takes the stretch from 100 to 200 of the row, hence a centre at 150.
    EXPECT_EQ(player.CenterOf("a"), Vec2(150, 50));

    a.SetParent(sheet.Find("slot"));
    // The position holds although the new parent stands at (600, 400) and doubles its children's
    // size. CenterOf below gives 920 where Position gives 1000, with the same x, so the two
    // measure y differently and their numbers can't be mixed.
    a.SetPosition({300, 1000});
    EXPECT_EQ(a.Position(), Vec2(300, 1000));
    // Takes b along, while a survives because it has already moved to the slot.
    sheet.Find("row").Destroy();
    player.Step();
    EXPECT_EQ(player.CenterOf("slot/a"), Vec2(300, 920));
    EXPECT_FALSE(player.Sees("b"));
}

TEST_F(Widgets, OnlyLabelsThatAskForMarkupReadIt) {
    GameObject& sheet = Load(R"(Label { objectName: "plain" } Label { objectName: "rich"; markup: true })");
    const auto widthOf = [&](const char* name, std::string_view text) {
        const Text label(sheet.Find(name));
        label.SetText(text);
        return label.PreferredWidth();
    };
    const float natural = widthOf("plain", "Meera");
    EXPECT_EQ(widthOf("rich", "<color='yellow'>Meera</color>"), natural);
    // Half the width at size 17 means that a label's own size here is about 34; the tolerance of 2
    // leaves room for rounding of glyphs.
    EXPECT_NEAR(widthOf("rich", "<size=17>Meera</size>"), natural / 2, 2);
    EXPECT_GT(widthOf("plain", "<size=17>Meera</size>"), natural);
    // Escaped, the tags are drawn as letters, which makes the text wider than the bare name.
    EXPECT_GT(widthOf("rich", EscapeMarkup("<size=17>Meera</size>")), natural);
}

TEST_F(Widgets, ALabelWithALeastScaleCutsALongTextShortAndStillReadsItWhole) {
    GameObject& sheet = Load(R"(
        Label { objectName: "shrinks"; maxWidth: 110 }
        Label { objectName: "cuts"; maxWidth: 110; leastScale: 1 })");
    const Text shrinks(sheet.Find("shrinks"));
    const Text cuts(sheet.Find("cuts"));
    // The list holds copies of the handles, but both copies and originals refer to the same
    // labels, so the text set here is what the checks below read.
    for (const Text& label : {shrinks, cuts}) label.SetText("Chandrashekhar Rao");
    player.Step();
    // Shrunk as far as it may, here not at all, the cut text is narrower than the room.
    EXPECT_EQ(shrinks.PreferredWidth(), 110);
    EXPECT_GT(cuts.PreferredWidth(), 0);
    EXPECT_LT(cuts.PreferredWidth(), 110);
    EXPECT_EQ(cuts.GetText(), "Chandrashekhar Rao");

    // A text that fits is left as it is.
    for (const Text& label : {shrinks, cuts}) label.SetText("Noor");
    player.Step();
    EXPECT_LT(shrinks.PreferredWidth(), 110);
    EXPECT_EQ(cuts.PreferredWidth(), shrinks.PreferredWidth());
}

TEST_F(Widgets, FieldsReportThePlayersChangesAndNotTheCodes) {
    GameObject& sheet = Load(R"(TextField { objectName: "field" } Switch { objectName: "switch"; y: 200 }
                                RangeSlider { objectName: "slider"; y: 400 })");
    const InputField field(sheet.Find("field"));
    const Toggle toggle(sheet.Find("switch"));
    const Slider slider(sheet.Find("slider"));
    field.OnChange(&sheet, [&](const std::string& text) { journal.push_back(text); });
    toggle.OnChange(&sheet, [&](bool isOn) { journal.push_back(isOn ? "on" : "off"); });
    slider.OnChange(&sheet, [&](float value) { journal.push_back(fmt::to_string(value)); });

    // Changes made by code come first and must leave no trace in the journal.
    field.SetText("Id");
    toggle.SetOn(true);
    slider.SetRange(10, 20);
    player.Tap("field");
    player.Type("ris");
    player.Tap("switch");
    player.Tap("slider");
    // The typed letters follow the "Id" that the code set, the switch goes from on to off, and a
    // tap in the middle of a range from 10 to 20 gives 15.
    EXPECT_THAT(journal, ElementsAre("Idris", "off", "15"));
}

TEST_F(Widgets, MistakesInALayoutNameTheFileAndFail) {
    GameObject& sheet = Load(R"(Item { objectName: "box"; width: nobody.width })");
    // The bad binding is only reported as a fault, and the sheet still loads. A missing object and
    // a handle on an item of the wrong kind throw instead.
    EXPECT_THAT(player.faults.Take(), ElementsAre(HasSubstr("nobody")));
    EXPECT_THAT([&] { sheet.Find("textCoins"); },
                testing::ThrowsMessage<std::exception>(AllOf(HasSubstr("Sheet1.qml"), HasSubstr("textCoins"))));
    EXPECT_ANY_THROW(Text(sheet.Find("box")));
}

}  // namespace
}  // namespace engine
