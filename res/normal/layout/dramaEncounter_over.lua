-- dramaEncounter_over: the plot copy's battle panel: both sides, three stars and three buttons.
-- Half-screen window. Atlases: ui_common, ui_full_frame.
-- Left to right the buttons are btn_3, btn_1, btn_2.
-- names: bg main_panel main_panel/over_node main_panel/mine_info_2 main_panel/emeny_info_2 main_panel/bg_3 main_panel/stb_1 main_panel/st_1 main_panel/stb_2 main_panel/st_2 main_panel/stb_3 main_panel/st_3 main_panel/btn_1 main_panel/btn_1/btn_blue main_panel/btn_1/txt_name main_panel/btn_3 main_panel/btn_3/btn_blue main_panel/btn_3/txt_name main_panel/btn_2 main_panel/btn_2/btn_red main_panel/btn_2/txt_name close
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_2.png", x = 0, y = 0, width = 620, height = 852 },
    { name = "main_panel", type = "node", x = 0, y = 0, width = 586.5, height = 494, children = {
      { name = "over_node", type = "node", x = 0, y = 200 },
      { name = "mine_info_2", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -270, y = 120, width = 260, height = 40 },
      { name = "emeny_info_2", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 10, y = -40, width = 260, height = 40 },
      { name = "bg_3", type = "node", x = 0, y = 40 },
      { name = "stb_1", type = "sprite", img = "ui_common/game_success_star_bg.png", x = -90, y = -120, width = 71, height = 71 },
      { name = "st_1", type = "sprite", img = "ui_common/game_success_star.png", x = -90, y = -120, width = 71, height = 71 },
      { name = "stb_2", type = "sprite", img = "ui_common/game_success_star_bg.png", x = 0, y = -120, width = 71, height = 71 },
      { name = "st_2", type = "sprite", img = "ui_common/game_success_star.png", x = 0, y = -120, width = 71, height = 71 },
      { name = "stb_3", type = "sprite", img = "ui_common/game_success_star_bg.png", x = 90, y = -120, width = 71, height = 71 },
      { name = "st_3", type = "sprite", img = "ui_common/game_success_star.png", x = 90, y = -120, width = 71, height = 71 },
      { name = "btn_1", type = "node", x = 0, y = -210, children = {
        { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "btn_3", type = "node", x = -190, y = -210, children = {
        { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "btn_2", type = "node", x = 190, y = -210, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
    } },
    { name = "close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 0, y = 0 },
  },
}
return layout
