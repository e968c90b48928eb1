-- panel_campBattleRankList: the camp war's ranking (CampBattleRankListPanel): the camp standings or the merit list, and
-- the time to the next war; the cross-server war's ranking also holds its trustee switch (btn_tg).
-- names: background txt_title btn_close btn_close/btn_close btn_tab1 btn_tab1/btn btn_tab1/txt_name btn_tab2 btn_tab2/btn btn_tab2/txt_name txt_time row_1 row_2 row_3 row_4 row_5 btn_tg btn_tg/btn btn_tg/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_panel_bg.png", x = 0, y = 0, width = 640, height = 440 },
    { name = "txt_title", type = "label", text = "Title", size = 24, align = "center", color = 0xFFD200FF, shadow = 1, x = -300, y = 190, width = 600, height = 32 },
    { name = "btn_close", type = "node", x = 290, y = 190, children = {
      { name = "btn_close", type = "btn", img_normal = "ui_common/Close-button_03.png", img_down = "ui_common/Close-button_03_press.png", x = 0, y = 0 }
    } },
    { name = "btn_tab1", type = "node", x = -230, y = 130, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Tab 1", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
    } },
    { name = "btn_tab2", type = "node", x = -80, y = 130, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Tab 2", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
    } },
    { name = "txt_time", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -280, y = 90, width = 560, height = 28 },
    { name = "row_1", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -260, y = 50, width = 520, height = 30 },
    { name = "row_2", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -260, y = 10, width = 520, height = 30 },
    { name = "row_3", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -260, y = -30, width = 520, height = 30 },
    { name = "row_4", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -260, y = -70, width = 520, height = 30 },
    { name = "row_5", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -260, y = -110, width = 520, height = 30 },
    { name = "btn_tg", type = "node", x = 200, y = 130, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Trustee", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
    } }
  },
}
return layout
