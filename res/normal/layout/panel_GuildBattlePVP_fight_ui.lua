-- panel_GuildBattlePVP_fight_ui: the heads-up screen over the guild tournament's attack map (GuildBattlePVPUI): the two guilds of the match at the top (badge, name, attacks used, stars and the star bars), the side switch at the right, the phase line and the battle-list and extra-attack buttons at the bottom, the way back at the top right.
-- Atlases: ui_guildbattlepvp, panel_worldbattle, ui_common.
-- names: close Right Right/btn_change Right/txt_zhenying middle middle/bar_bg middle/left middle/left/img middle/left/txt_name middle/left/txt_count middle/left/txt_count_last middle/right middle/right/img middle/right/txt_name middle/right/txt_count middle/right/txt_count_last middle/left_star middle/progress1 middle/progress2 middle/txt_vs txt_comment_1 btn_blue btn_blue/btn_blue btn_blue/txt_name btn_red btn_red/btn_red btn_red/txt_name btn_red/txt_count btn_quick
local layout = {
  children = {
    { name = "close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "Right", type = "node", x = 500, y = 40, children = {
      { name = "btn_change", type = "btn", img_normal = "ui_guildbattlepvp/ui_guildbattlepvp_btn_change.png", img_down = "ui_guildbattlepvp/ui_guildbattlepvp_btn_change_press.png", x = -50, y = 0, width = 80, height = 80 },
      { name = "txt_zhenying", type = "label", text = "Own guild", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -130, y = -60, width = 160, height = 26 },
    } },
    { name = "middle", type = "node", x = 0, y = 250, children = {
      { name = "bar_bg", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_top_bg.png", x = 0, y = 0, width = 820, height = 120 },
      { name = "left", type = "node", x = -330, y = 10, children = {
        { name = "img", type = "node", x = -40, y = 0 },
        { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 10, y = 25, width = 220, height = 24 },
        { name = "txt_count", type = "label", text = "0/40", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 10, y = -5, width = 110, height = 24 },
        { name = "txt_count_last", type = "label", text = "0", size = 18, align = "left", color = 0xE6B422FF, shadow = 1, x = 130, y = -5, width = 60, height = 24 },
      } },
      { name = "right", type = "node", x = 330, y = 10, children = {
        { name = "img", type = "node", x = 40, y = 0 },
        { name = "txt_name", type = "label", text = "", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = -230, y = 25, width = 220, height = 24 },
        { name = "txt_count", type = "label", text = "0/40", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = -120, y = -5, width = 110, height = 24 },
        { name = "txt_count_last", type = "label", text = "0", size = 18, align = "right", color = 0xE6B422FF, shadow = 1, x = -190, y = -5, width = 60, height = 24 },
      } },
      { name = "left_star", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_star_icon.png", x = -130, y = -40, width = 36, height = 36 },
      { name = "progress1", type = "node", x = -100, y = -40, width = 290, height = 20 },
      { name = "progress2", type = "node", x = 10, y = -40, width = 290, height = 20 },
      { name = "txt_vs", type = "label", text = "VS", size = 26, align = "center", color = 0xE6B422FF, shadow = 1, x = -30, y = 20, width = 60, height = 30 },
    } },
    { name = "txt_comment_1", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -300, y = -230, width = 600, height = 28 },
    { name = "btn_blue", type = "node", x = -160, y = -285, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Battles", size = 20, align = "center", color = 0xFFFFFFFF, x = -80, y = 0, width = 160, height = 30 },
    } },
    { name = "btn_red", type = "node", x = 160, y = -285, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Buy an attack", size = 18, align = "center", color = 0xFFFFFFFF, x = -80, y = 0, width = 160, height = 30 },
      { name = "txt_count", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 100, y = 0, width = 200, height = 26 },
    } },
    { name = "btn_quick", type = "node", x = -480, y = -285 },
  },
}
return layout
