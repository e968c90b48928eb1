// The committed layout tables, checked where their code relies on more than
// a name: which node a lookup reaches when a name repeats, which sprites the
// loader leaves out, where it moves close buttons, and what the amount
// stepper's buttons show.
#include <filesystem>

#include "UiFixture.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "TestPaths.h"

using namespace kh;
using namespace kh::engine;
using kh::test::UiTest;

namespace {

// A null frame becomes "?", so a sprite without a picture is described as "Sprite:?" and shows up
// as a plain mismatch in the test's output.
std::string frameOf(const std::shared_ptr<SpriteFrame>& f) { return f ? f->name : std::string("?"); }

// "Type" or "Type:detail" (a sprite's or button's frame, a label's text).
std::string describe(const Node& n) {
    // The first cast that succeeds decides the type word, so a class that is also one of the later
    // classes has to be tested before them. The word is part of the comparison: a stretched
    // background and a plain one with the same frame give different descriptions.
    if (auto* s = dynamic_cast<const Scale9Sprite*>(&n)) return "Scale9Sprite:" + frameOf(s->getSpriteFrame());
    if (auto* s = dynamic_cast<const Sprite*>(&n)) return "Sprite:" + frameOf(s->getSpriteFrame());
    if (auto* l = dynamic_cast<const Label*>(&n)) return "Label:" + l->getString();
    // A button has no frame of its own here; the picture is read from its renderer, which must
    // exist.
    if (auto* b = dynamic_cast<const Button*>(&n)) return "Button:" + frameOf(b->getRenderer()->getSpriteFrame());
    // Types without a detail give their bare name and no colon, which is what rows expecting
    // "Node" or "CheckBox" compare with.
    return n.typeName();
}

// One lookup and what it must reach. An empty string means something different in each column: in
// parent it is a demand (a child of the root), in what and where it switches the check off.
struct Case {
    const char* layout;
    // Names separated by slashes. Where a group and its child share a name, the path tells them
    // apart: in alert_guanwang "btn_red" reaches the outer Node and "btn_red/btn_red" the button
    // inside it.
    const char* path;
    // The immediate parent's name, which shows which of several nodes with one name was reached.
    // With "-" the row ends there, and what and where are not looked at.
    const char* parent;  // name of the node's parent; "" for the root, "-" when nothing is found
    // Compared whole, so a frame needs its type in front. Captions outside ASCII are written as
    // UTF-8 byte escapes. A literal is split where a hex digit follows an escape, as in "\xc2\xa5"
    // "66.66", because the escape would otherwise swallow the digits.
    const char* what;    // describe() of the node, or "" for any
    // The three words stand for places worked out from the screen's edges when the test runs; the
    // "x,y" form is a fixed position. Another word is read as a number and makes std::stof throw.
    const char* where;   // "small", "bar", "tall" close-button places, "x,y", or "" for any
};

// clang-format off
const Case kCases[] = {
    // The generic frames.
    {"alert_frame", "txt_name", "btn_cancel", "", ""},
    {"alert_item_description", "txt_name", "", "", ""},
    {"alert_frame_for_exit", "text_time", "item_7", "", ""},
    {"alert_share", "frame", "-", "", ""},
    {"alert_guanwang", "btn_red", "", "Node", ""},
    {"alert_guanwang", "btn_red/btn_red", "btn_red", "Button:common_btn_orange.png", ""},
    {"alert_frame", "background", "", "Sprite:common_bg_small_1.png", "0,0"},
    {"alert_sc_tishi", "top", "", "", "290,225"},
    {"alert_comment", "btn_close", "", "", "300,255"},
    {"alert_share", "btn_close", "", "", "290,160"},
    // Dialogs: two top-level backgrounds, the text bar is found; the stepper inside the block.
    {"alert_shop_buy", "background", "", "Sprite:comment_txt_bar.png", ""},
    {"alert_shop_buy", "txt_quantity", "middle", "Label:1", ""},
    {"alert_charge_buy", "middle/middle/btn_sub_1/btn_buy_blue", "btn_sub_1", "", ""},
    {"alert_bag_item_sell", "frames", "-", "", ""},
    {"alert_bag_item_sell", "gem/gem", "gem", "Sprite:gem.png", ""},
    {"alert_lueduoling_buy", "close", "", "", "small"},
    {"alert_lueduoling_buy", "btn_blue", "", "Node", ""},
    {"alert_lueduoling_buy", "item_img", "item_img", "Node", ""},
    {"alert_bag_item_chests_open", "background", "-", "", ""},
    {"alert_bag_vip_open", "txt_name", "", "Label:\xe8\x8e\xb7\xe5\xbe\x97\xe9\x81\x93\xe5\x85\xb7", ""},
    {"alert_jianzhang_duihuan", "txt_name", "btn_buy", "", ""},
    {"alert_paper_duihuan", "txt_name", "btn_buy", "", ""},
    {"alert_jzdh_result_open", "background", "middle", "Scale9Sprite:common_word_bgScale4.png", ""},
    {"alert_quality_resolve", "ckb", "quality_e", "", ""},
    {"alert_quality_resolve", "bg", "", "Scale9Sprite:common_word_bgScale4.png", ""},
    {"alert_quality_resolve_alloy", "ckb", "quality_a", "", ""},
    {"alert_quality_resolve_decoration", "bg", "quality_a", "", ""},
    {"alert_quality_resolve_part", "ckb", "quality_a", "", ""},
    {"alert_quality_resolve_part", "bg", "quality_a", "Sprite:select_small_p.png", ""},
    {"alert_resolve", "txt_name", "btn_red", "", ""},
    {"alert_retired", "img", "item_1", "", ""},
    {"alert_retired_plane", "count", "item_2", "", ""},
    {"alert_rebuild_plane", "btn", "btn_blue", "", ""},
    {"alert_WorldCampaign_onekey", "txt_name", "btn_buy", "", ""},
    {"alert_daymission_tiaozhan", "bottom_bg_2", "", "Sprite:dm_tz_alert_word_bg.png", ""},
    {"alert_daymission_tiaozhan", "background", "item_count", "", ""},
    {"alert_daymission_tiaozhan", "item_name", "item_2", "", ""},
    {"alert_daymission_tiaozhan", "btn_close", "", "", "small"},
    {"alert_dramaEncounter", "btn_red", "btn_1", "", ""},
    {"alert_shop_spy_for_type_3", "btn_close", "", "", "bar"},
    {"alert_shop_spy_for_type_3", "background", "", "Sprite:ui_full_frame_bg.png", ""},
    // The cards are pictures (the screen lays its own touch area over each).
    {"alert_shop_spy_for_type_3", "spy_one/background", "spy_one", "Sprite:panel_shop_spy_gj_type_3.png", ""},
    {"alert_shop_spy_for_type_3", "spy_ten/background", "spy_ten", "Sprite:panel_shop_spy_gj_type_3.png", ""},
    {"alert_shop_spy_march", "btn_close", "", "", "tall"},
    {"alert_shop_spy_march", "titlebg", "-", "", ""},
    {"alert_shop_spy_march", "frames", "-", "", ""},
    {"alert_shop_spy_march", "gacha_txt", "spy_ten", "", ""},
    {"alert_shop_spy_march", "background", "", "", "0,0"},
    {"alert_AutoPlunder", "background", "", "Sprite:common_select_frame.png", ""},
    {"alert_AutoPlunder", "txt_name", "btn_red", "", ""},
    {"alert_dftz_creatteam", "background", "", "Sprite:common_bg_small_1.png", "0,0"},
    {"alert_dftz_password_join", "frame", "-", "", ""},
    {"alert_dianfengtiaozhan_pipei", "txt_name", "", "", ""},
    {"alert_worldbattle_saicheng", "btn_close", "", "", "tall"},
    {"alert_worldbattle_saicheng_item", "bg", "", "Sprite:panel_guildbattlepvp_Saicheng_bg.png", ""},
    {"alert_czfl_open", "background", "", "Sprite:common_bg_small_1.png", "0,0"},
    {"alert_czfl_open", "frame", "-", "", ""},
    {"alert_activity_hafb_czsjf", "close", "", "", "small"},
    {"alert_ttcg_open", "close", "", "", "300,230"},
    {"alert_ttcg_open", "txt_title", "middle_bg", "", ""},
    {"alert_ttcg_open", "background", "", "Sprite:panel_czfl_bg_small_long.png", ""},
    {"alert_oceanic_score_reward", "background", "", "Scale9Sprite:common_word_bgScale4.png", ""},
    {"alert_xspq_reward", "txt_name", "", "", ""},
    // Activity rows: cells listed from the last, stamps, twin names.
    {"ActivityItem", "item_name", "item_4", "", ""},
    {"ActivityItem", "bg", "", "Sprite:panel_activity_item_bg.png", ""},
    {"ActivityItem", "txt_name", "btn", "", ""},
    {"ActivityItem", "comment", "hav_flag", "", ""},
    {"activity_newhd_item", "title", "", "Node", ""},
    {"activity_yxzg_show", "background", "", "Scale9Sprite:common_word_bgScale4.png", ""},
    {"activity_yxzg_show", "btn_red", "btn_1", "Button:common_btn_orange.png", ""},
    {"activity_yxzg_show", "btn_blue", "btn_2", "", ""},
    {"activity_yxzg_show", "txt_name", "btn_2", "", ""},
    {"activity_show", "btn_red", "", "Node", ""},
    {"1", "btn_1/txt_name", "btn_1", "Label:\xe5\x85\x8d\xe8\xb4\xb9\xe7\xa6\x8f\xe5\x88\xa9", ""},
    {"activity_like_recharge_item", "bg", "flag", "", ""},
    {"czfl_item", "item_name", "item_4", "", ""},
    {"activity_qffl_item", "item_name", "item_3", "", ""},
    {"activity_lipao_vip_ten", "person_bg", "10_choujiang", "", ""},
    {"activity_lipao_vip_ten", "frames", "-", "", ""},
    {"armamentExchange_item", "item_ico", "", "Node", ""},
    {"activity_limit_shop_item", "img", "", "Node", ""},
    {"activity_limit_shop_item", "gem", "gem", "Sprite:gem.png", ""},
    {"activity_limit_shop_item", "name", "item_3", "", ""},
    {"hjtg_shop_item", "bg", "item1", "", ""},
    {"activity_xspq_item", "txt_name", "btn_lingqu", "", ""},
    {"item_activity_annual_recharge_only", "txt_name", "", "Node", ""},
    {"item_activity_annual_recharge", "bg", "", "Sprite:panel_activity_jzzb_right_bg_up.png", ""},
    {"item_activity_festival_gift", "hav_flag", "", "Label:\xc2\xa5" "66.66", ""},
    {"item_activity_trainee_resource", "count", "", "Node", ""},
    {"item_activity_trainee_resource", "txt_name", "item_1", "", ""},
    {"item_activity_retrieve", "bg_small", "", "Sprite:panel_activity_retrieve_bg_line.png", ""},
    {"item_activity_retrieve", "btn", "first_btn", "", ""},
    {"item_activity_retrieve", "txt_name", "item_1", "", ""},
    {"item_activity_retrieve", "bg", "first_already", "", ""},
    {"item_activity_riraru_award_reward", "bg", "", "Scale9Sprite:panel_atlas_main_collect_item_bg.png", ""},
    {"item_activity_monopoly", "count", "", "Label:99999", ""},
    {"item_activity_monopoly_rank_desc", "txt_num", "item_count", "", ""},
    {"activity_hafb_item", "bg", "", "Sprite:activity_hafb_expbg_4.png", ""},
    {"activity_qxgj_task_item", "btn", "btn_go", "", ""},
    {"activity_tj_item", "item_name", "item_6", "", ""},
    // Feature rows and screens.
    {"adviser_item", "bkg", "star1", "", ""},
    {"adviser_item", "btn_red", "btn_go", "Button:common_btn_blue.png", ""},
    {"day_mission_item", "txt_name", "", "", ""},
    {"day_mission_item", "btn_red", "btn", "", ""},
    {"item_ocean_cruise_achieve", "btn_red", "", "Node", ""},
    {"item_ocean_cruise_award", "item_3", "mid", "Node", ""},
    {"SweepItem_title", "bg", "", "Sprite:separated_03.png", ""},
    {"SweepItem", "txt_name", "item_3", "", ""},
    {"itemLite_qiangduo", "bg_box", "", "Sprite:gameover_xiangzi.png", ""},
    {"guild_science_center_science", "science_bg", "", "Sprite:technology_-center_new.png", ""},
    {"guild_port_zudui_item", "txt_name", "", "", ""},
    {"GuildBattlePVP_quanfu_item", "bg", "", "Sprite:panel_guildbattlepvp_quanfu_vs.png", ""},
    {"GuildBattlePVP_quanfu_item", "txt_name", "btn_2", "", ""},
    {"globalGuildBattle_zhanji_item", "txt_1", "", "", ""},
    {"globalGuildBattle_zhanji_item", "name", "panel_1", "", ""},
    {"globalGuildBattle_member_item", "txt_name", "agreeBt", "", ""},
    {"globalGuildBattle_guildInfo", "closeBt", "", "", "small"},
    {"guard_biwu_mobai", "contributeBg", "", "Sprite:guard_biwu_mobai_glow.png", ""},
    {"guard_biwu_mobai", "btn_red", "1000Bt", "", ""},
    {"guard_biwu_mobai", "gem", "gem", "Sprite:gem.png", ""},
    {"guard_biwu_mobai", "returnBt", "", "", "tall"},
    {"guard_biwu_over", "btn_red", "btn_2", "", ""},
    {"guard_biwu_over", "txt_name", "btn_3", "", ""},
    {"guard_biwu_duihuan", "frame", "-", "", ""},
    {"guard_biwu_duihuan", "close", "", "", "440,250"},
    {"guard_biwu_yulan", "bottomback", "", "Sprite:ui_full_frame_bg_up.png", ""},
    {"guard_biwu_yulan", "btn_close", "", "", "bar"},
    {"guard_biwu_choudi_item", "head_img/head_img", "head_img", "Node", ""},
    {"guard_other_item", "comment", "", "Node", ""},
    {"guard_other_item", "comment/comment", "comment", "", ""},
    {"guard_oilfield_rank", "bg", "", "Sprite:ui_full_frame_bg_up.png", ""},
    {"dftz_battleinfo_item", "background", "", "Sprite:worldbattle_32qiang_VS.png", ""},
    {"atlas_ship_detail_panel", "top", "", "", "bar"},
    {"atlas_ship_detail_panel", "txt_name", "", "", ""},
    {"atlas_ship_detail_panel", "background", "", "Sprite:common_bg_bar.png", ""},
    {"atlas_main_cap_des", "txt_name", "cap_panel", "", ""},
    {"atlas_main_comment", "panel_2/comment_til_2/comment_1", "comment_til_2", "", ""},
    {"item_collect_cap", "txt_name", "", "", ""},
    {"atlas_collect_item", "bg", "", "Sprite:panel_atlas_main_collect_item_bg.png", ""},
    {"dock_myships", "comment_1", "ship_qua", "", ""},
    {"dock_myships", "txt_name", "btn_blue", "", ""},
    {"item_fleetraid_ship", "btn", "", "CheckBox", ""},
    {"decoration_huanyuan_item", "btn_red", "btn_fenjie", "", ""},
    {"decoration_xinxi_item", "item_img", "", "Node", ""},
    {"bag_open_ten_item", "item_name", "item_5", "", ""},
    {"bag_item_chests_open_item", "item_img/item_img", "item_img", "Node", ""},
    {"email_item", "txt_name", "btn_red", "", ""},
    {"email_item", "btn_blue", "btn_refuse", "", ""},
    {"friends_add_item", "name", "", "", ""},
    {"friends_show_box", "txt_name", "btn_4", "", ""},
    {"friends_show_box", "btn_red", "btn_3", "", ""},
    {"friends_show_box", "close", "", "", "small"},
    {"exchange_gifts", "close_btn", "", "", "small"},
    {"challengeshipRankListLite", "txt_sw", "-", "", ""},
    {"campBattleRankListItem", "txt_sw", "", "", ""},
    {"allGameRank_item_1", "img", "head", "", ""},
    {"item_allserver_zb_record", "bg", "", "Sprite:worldbattle_32qiang_VS.png", ""},
    {"item_allserver_zb_timetable", "txt_1", "item", "", ""},
    {"dramaEncounter_over", "btn_blue", "btn_1", "", ""},
    {"dramaEncounter_over", "close", "", "", "tall"},
    {"dramaEncounter_qk", "btn", "btn_ck_3", "CheckBox", ""},
    {"dramaEncounter_qk", "txt_name", "btn_2", "", ""},
    {"dramaEncounter_qk", "close", "", "", "small"},
    {"guard_dramaEncounter_yl", "bg", "", "Sprite:ui_full_frame_bg_up.png", ""},
    {"guard_dramaEncounter_yl", "item", "item_4", "", ""},
    {"guard_dramaEncounter_yl", "img", "exp", "", ""},
};
// clang-format on

}  // namespace

class LayoutTablesTest : public UiTest {};

// Each row stands alone: its table is loaded again even when the row before used the same one. A
// failed EXPECT lets the remaining checks go on, but a failed ASSERT leaves the whole test, so the
// rows after it are not tried.
TEST_F(LayoutTablesTest, LookupsReachTheNodesTheirCodeExpects) {
    // The edges are asked for instead of written down, so the expected places of the close buttons
    // follow the current screen. Only right and top are needed; the casts to void keep the
    // compiler from warning about the other two.
    auto [left, right] = GlobalSystem::getLeftAndRight();
    auto [top, bottom] = GlobalSystem::getTopAndBottom();
    (void)left;
    (void)bottom;
    for (const Case& c : kCases) {
        // Names the row in each failure reported before the end of this pass. Without it a
        // mismatch would show two strings and not the table they came from.
        SCOPED_TRACE(std::string(c.layout) + ": " + c.path);
        auto root = LayoutLoader::load(std::string("normal/layout/") + c.layout);
        ASSERT_TRUE(root);
        Node::Ptr n = root->findPath(c.path);
        // The std::string is needed: comparing the two char pointers with == would compare
        // addresses, not text.
        if (std::string(c.parent) == "-") {
            // Absence is the expected result here, so this fails as soon as the loader starts to
            // create the node or another node takes the name.
            EXPECT_FALSE(n);
            continue;
        }
        // Both checks must come before the lines below, which read the node and its parent without
        // testing them again.
        ASSERT_TRUE(n);
        ASSERT_TRUE(n->getParent());
        // A list's name stands for its content container, whose parent is the clipping node.
        EXPECT_EQ(n->getParent() == root.get() ? std::string() : n->getParent()->getName(), c.parent);
        // Tests the first character, so an empty description is skipped and describe() is not
        // called for that row.
        if (*c.what) {
            EXPECT_EQ(describe(*n), c.what);
        }
        // Copied into a std::string so that it can be compared by text and searched for the comma.
        std::string where = c.where;
        if (where.empty()) continue;
        // Filled by exactly one of the four branches below. For "290,225" the part before the
        // comma gives x = 290 and the part after it y = 225.
        Vec2 want;
        // At the top edge, all of the button inside the screen.
        const float closeTop = static_cast<float>(top) - n->getContentSize().height / 2;
        // "small" and "bar" keep 27 from the right edge and differ in height: with right at 568
        // both have x = 541, "small" at y = 156. "bar" and "tall" share closeTop: with top at 320
        // and a button 60 high that is 290. "tall" has a fixed x and does not move with the
        // screen's width.
        if (where == "small") want = {static_cast<float>(right) - 27, 156};
        else if (where == "bar") want = {static_cast<float>(right) - 27, closeTop};
        else if (where == "tall") want = {262, closeTop};
        else want = {std::stof(where.substr(0, where.find(','))), std::stof(where.substr(where.find(',') + 1))};
        // A position is in the parent's coordinates. The rows that give a place all name a child
        // of the root, so the value can be set against the screen's edges; for a deeper node it
        // would be relative to its group.
        EXPECT_EQ(n->getPosition(), want);
    }
}

// The sizes the tables give their cells and pictures: the recharge gift's
// three reward cells and the senior draw offer's card pictures.
TEST_F(LayoutTablesTest, CellsAndPicturesHaveTheSizesTheirTablesGive) {
    // Paths are used for the card pictures because the cards and the panel each have their own
    // "background"; the bare name would not say which one is measured.
    const struct {
        const char* layout;
        const char* path;
        // The content size, in the node's own coordinates, not the area the node takes up after
        // its parents' transforms.
        Size size;
    } cases[] = {
        {"item_activity_recharge_gift", "item1", {135, 144.6f}},
        {"item_activity_recharge_gift", "item2", {135, 144.6f}},
        {"item_activity_recharge_gift", "item3", {135, 144.6f}},
        {"alert_shop_spy_for_type_3", "spy_one/background", {245, 532}},
        {"alert_shop_spy_for_type_3", "spy_ten/background", {245, 532}},
        {"alert_shop_spy_for_type_3", "panel_one/background", {251, 63}},
    };
    // The three reward cells are listed one by one although they are equal, so a change to a
    // single cell in the table is caught and named.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + ": " + c.path);
        auto root = LayoutLoader::load(std::string("normal/layout/") + c.layout);
        ASSERT_TRUE(root);
        auto n = root->findPath(c.path);
        // A path that no longer resolves ends the test here, before the size is read through a
        // null pointer.
        ASSERT_TRUE(n);
        EXPECT_EQ(n->getContentSize(), c.size);
    }
}

// In the four grade-choice dialogs every grade box's background lies behind
// the whole box: its check box, its number and its star, not the number alone.
TEST_F(LayoutTablesTest, EachGradeBoxHasItsBackgroundBehindIt) {
    // Counts the boxes really examined. The checks sit inside loops that would pass without a word
    // if the groups were not found, and the total at the end rules that out.
    int boxes = 0;
    for (const char* layout : {"alert_quality_resolve", "alert_quality_resolve_alloy", "alert_quality_resolve_decoration",
                               "alert_quality_resolve_part"}) {
        SCOPED_TRACE(layout);
        auto root = LayoutLoader::load(std::string("normal/layout/") + layout);
        ASSERT_TRUE(root);
        // The grade boxes are looked for among the direct children of this node; a box moved out
        // of it or nested deeper would be missing from the total.
        auto mid = root->getNode("mid");
        ASSERT_TRUE(mid);
        for (const auto& group : mid->getChildren()) {
            // Children of other types, which are not groups with named parts, are passed over by
            // the cast and not counted.
            auto* box = dynamic_cast<LayoutNode*>(group.get());
            if (!box) continue;
            auto bg = box->getChild("bg");
            // Each group in "mid" has to carry its own "bg". A new group put there for another
            // purpose therefore fails this test, even if it is no grade box.
            ASSERT_TRUE(bg) << group->getName();
            ++boxes;
            // The background and the parts are taken from the same box, so their bounding boxes
            // are compared directly, without converting them to the root's coordinates.
            const Rect back = bg->getBoundingBox();
            // A name that a box lacks is passed over, so a part renamed in a table has to be
            // renamed here too if it is to stay checked.
            for (const char* part : {"ckb", "ckb_bg", "txt_type", "type"}) {
                auto n = box->getChild(part);
                if (!n) continue;  // the select-all box has no star
                const Rect r = n->getBoundingBox();
                // Touching edges count as inside, but there is no tolerance: a background from 0
                // to 100 holds a part from 0 to 100 and fails for one that ends at 100.5.
                EXPECT_TRUE(back.getMinX() <= r.getMinX() && back.getMaxX() >= r.getMaxX() && back.getMinY() <= r.getMinY() &&
                            back.getMaxY() >= r.getMaxY())
                    << group->getName() << "/" << part;
            }
        }
    }
    // One term for each dialog, 21 in all. The sum alone is compared, so adding a box to a dialog
    // means raising its term.
    EXPECT_EQ(boxes, 5 + 8 + 4 + 4);
}

// Every amount stepper: the subtracting groups carry the cut image and a minus
// caption, the adding groups the add image and a plus caption, each with the
// step it applies.
TEST_F(LayoutTablesTest, StepperButtonsShowWhatTheyDo) {
    // The stepper's block does not lie at the same depth in all tables: in four of them it is a
    // "middle" inside another "middle", in alert_bag_item_sell a single one. The path is kept
    // beside the table's name for that reason.
    const struct {
        const char* layout;
        const char* stepper;
    } steppers[] = {
        {"alert_shop_buy", "middle/middle"},       {"alert_charge_buy", "middle/middle"},
        {"alert_shop_buy_csyx", "middle/middle"},  {"alert_shop_buy_jzzb", "middle/middle"},
        {"alert_bag_item_sell", "middle"},
    };
    // The four groups are the same in each stepper, so the two lists are crossed: 5 steppers with
    // 4 groups give 20 buttons and 20 captions.
    const struct {
        const char* group;
        // The node's name, which serves for the lookup alone. What the player sees is checked
        // through the frame, and the name does not follow from it.
        const char* button;
        const char* frame;
        // Sign and step together, so a "+1" that has slipped into the "+10" group is found even
        // though its picture is right.
        const char* caption;
    } groups[] = {
        {"btn_sub_10", "btn_buy_blue", "shop_bg_buy_cut_btn.png", "-10"},
        {"btn_sub_1", "btn_buy_blue", "shop_bg_buy_cut_btn.png", "-1"},
        {"btn_add_1", "btn_buy_red", "shop_bg_buy_add_btn.png", "+1"},
        {"btn_add_10", "btn_buy_red", "shop_bg_buy_add_btn.png", "+10"},
    };
    for (const auto& s : steppers) {
        auto root = LayoutLoader::load(std::string("normal/layout/") + s.layout);
        ASSERT_TRUE(root) << s.layout;
        for (const auto& g : groups) {
            // Gives paths such as "middle/middle/btn_sub_10/btn_buy_blue". The group has to be in
            // the path because the button's name occurs in two groups and "txt_name" in all four.
            std::string at = std::string(s.stepper) + "/" + g.group + "/";
            auto button = root->findPath(at + g.button);
            auto caption = root->findPath(at + "txt_name");
            // There is no trace in this loop, so each check adds the table and the group to its
            // own message.
            ASSERT_TRUE(button && caption) << s.layout << " " << g.group;
            // The description includes the type, so a plain sprite with the right picture in the
            // button's place fails as well.
            EXPECT_EQ(describe(*button), std::string("Button:") + g.frame) << s.layout << " " << g.group;
            EXPECT_EQ(describe(*caption), std::string("Label:") + g.caption) << s.layout << " " << g.group;
        }
    }
}

// Every dialog table opens as a level-3 dialog panel over its shade, keeps the
// panel below it visible, and closes without leaving anything on the stack.
TEST_F(LayoutTablesTest, EveryDialogOpensAsALevelThreePanel) {
    // The least a panel needs here: a name, and a way to hand construct() whichever table and type
    // the test chooses. No screen's own code runs, so a failure points to the table or to
    // BasePanel.
    struct DialogPanel : BasePanel {
        std::string panelName() const override { return "DialogPanel"; }
        bool open(const std::string& name, std::optional<int> type) { return construct(name, type); }
    };
    namespace fs = std::filesystem;
    // Stays open during the whole loop. It is the panel whose visibility is checked under each
    // dialog, and it accounts for one of the two panels counted there.
    auto below = std::make_shared<DialogPanel>();
    // Opened without a type, unlike the dialogs. Its table does not begin with "alert_", so the
    // loop does not open the same table a second time above it.
    ASSERT_TRUE(below->open("activity_show", std::nullopt));
    int dialogs = 0;
    // The directory is read at run time, so a new dialog table is covered without an entry here.
    // The order of the files is not fixed, which does no harm because each pass closes what it
    // opened.
    for (const auto& entry : fs::directory_iterator(fs::path(kh::test::sourceDir()) / "res/normal/layout")) {
        std::string name = entry.path().stem().string();
        // With a start position of 0, rfind can match at the beginning alone, so this is a prefix
        // test: "alert_frame" stays, a name with "alert_" further in is skipped.
        if (name.rfind("alert_", 0) != 0) continue;
        SCOPED_TRACE(name);
        auto p = std::make_shared<DialogPanel>();
        ASSERT_TRUE(p->open(name, PANELTYPE_LVL_3));
        // The panel below and this dialog. The number holds for each pass only because the pass
        // before brought the count back to 1.
        EXPECT_EQ(BasePanel::getPanelCount(), 2);
        EXPECT_TRUE(below->layout->isVisible());
        // Having a parent shows that the layout was really attached to the node tree and not just
        // loaded.
        EXPECT_TRUE(p->layout->getParent());
        p->closePanel();
        // Checked at once, so the dialog that leaves something behind is named by the trace; its
        // leftover would also put the next dialog's count at 3.
        EXPECT_EQ(BasePanel::getPanelCount(), 1);
        ++dialogs;
    }
    // The panel count is shared through BasePanel and not held by this test, so the lowest panel
    // is closed too and the stack is left empty.
    below->closePanel();
    EXPECT_EQ(BasePanel::getPanelCount(), 0);
    // A lower bound instead of an exact number: it fails if the loop found few or no dialogs, yet
    // allows new tables to be added.
    EXPECT_GE(dialogs, 50);
}
