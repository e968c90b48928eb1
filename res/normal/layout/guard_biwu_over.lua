-- guard_biwu_over: the result of a tournament fight or revenge fight.
-- Strip dialog. Atlases: ui_common, panel_game_over. The close button belongs to main_panel.
-- names: bgbig main_panel main_panel/mine_info_1 main_panel/mine_info_2 main_panel/img_1 main_panel/emeny_info_1 main_panel/emeny_info_2 main_panel/img_2 main_panel/over_node main_panel/bg_3 main_panel/bg_2 main_panel/over_text main_panel/btn_3 main_panel/btn_3/btn_blue main_panel/btn_3/txt_name main_panel/btn_2 main_panel/btn_2/btn_red main_panel/btn_2/txt_name main_panel/damage_count main_panel/damage_count/btn_red main_panel/damage_count/txt_name main_panel/close
local layout = {
  children = {
    { name = "bgbig", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "main_panel", type = "node", x = 0, y = 0, width = 874.5, height = 441, children = {
      { name = "mine_info_1", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -380, y = 40, width = 260, height = 40 },
      { name = "mine_info_2", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, x = -380, y = 0, width = 260, height = 40 },
      { name = "img_1", type = "node", x = -420, y = 20 },
      { name = "emeny_info_1", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 150, y = 40, width = 260, height = 40 },
      { name = "emeny_info_2", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, x = 150, y = 0, width = 260, height = 40 },
      { name = "img_2", type = "node", x = 420, y = 20 },
      { name = "over_node", type = "node", x = 0, y = 150 },
      { name = "bg_3", type = "node", x = 0, y = 20 },
      { name = "bg_2", type = "sprite", img = "ui_common/common_word_bgScale2.png", scale9 = 1, maxw = 379, maxh = 46, x = -189.5, y = -60, width = 379, height = 46 },
      { name = "over_text", type = "label", text = "XXX", size = 20, align = "center", color = 0xFFFFFFFF, x = -185, y = -60, width = 370, height = 40 },
      { name = "btn_3", type = "node", x = -220, y = -130, children = {
        { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "btn_2", type = "node", x = 220, y = -130, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "damage_count", type = "node", x = 0, y = -130, children = {
        { name = "btn_red", type = "btn", img_normal = "panel_game_over/gameover_btn_damage.png", img_down = "panel_game_over/gameover_btn_damage.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "\228\188\164\229\174\179\231\187\159\232\174\161", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 0, y = 0 },
    } },
  },
}
return layout
