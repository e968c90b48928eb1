-- worldbattle_panel: the cross-server arena's main screen (WorldBattlePanel): the phase, the contest start, the audition round, the servers taking part, the last result, and the sign-up, lineup update, playoff list, own fights, bracket, champions, worship, cheering and review of the last contest.
-- names: background btn_close txt_title txt_step txt_start txt_round txt_servers txt_result btn_signup btn_signup/btn_red btn_signup/txt_name btn_update btn_update/btn_red btn_update/txt_name btn_32 btn_32/btn_red btn_32/txt_name btn_myfight btn_myfight/btn_red btn_myfight/txt_name btn_bracket btn_bracket/btn_red btn_bracket/txt_name btn_champions btn_champions/btn_red btn_champions/txt_name btn_worship btn_worship/btn_red btn_worship/txt_name btn_review btn_review/btn_red btn_review/txt_name btn_cheer btn_cheer/btn_red btn_cheer/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -500, y = 0, scale9 = 1, width = 1000, height = 600 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 270 },
    { name = "txt_title", type = "label", text = "Cross-server Arena", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 250, width = 400, height = 34 },
    { name = "txt_step", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -460, y = 210, width = 500, height = 30 },
    { name = "txt_start", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -460, y = 175, width = 500, height = 30 },
    { name = "txt_round", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -460, y = 140, width = 500, height = 30 },
    { name = "txt_servers", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -460, y = 105, width = 900, height = 30 },
    { name = "txt_result", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -460, y = 70, width = 900, height = 30 },
    { name = "btn_signup", type = "node", x = -350, y = -60, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Sign up", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_update", type = "node", x = -170, y = -60, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Update fleet", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_32", type = "node", x = 10, y = -60, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Playoffs", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_myfight", type = "node", x = 190, y = -60, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "My fights", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_bracket", type = "node", x = 370, y = -60, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Bracket", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_champions", type = "node", x = -350, y = -160, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Champions", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_worship", type = "node", x = -170, y = -160, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Worship", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_review", type = "node", x = 10, y = -160, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Last contest", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_cheer", type = "node", x = 190, y = -160, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Cheer", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
      { name = "flag", type = "sprite", img = "ui_common/common_red_point.png", x = 75, y = 28 },
    } },
  },
}
return layout
