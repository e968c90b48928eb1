-- guard_global_arean_kj_buy_panel: the donation to one science of the global arena (GuardGlobalAreanKjBuyPanel): the science, its level, experience and donations, the donation, and the level-up note after a donation that raised the level.
-- names: background btn_close txt_title txt_name txt_level txt_exp txt_donations txt_levelup btn_donate btn_donate/btn_red btn_donate/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -300, y = 0, scale9 = 1, width = 600, height = 400 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 270, y = 170 },
    { name = "txt_title", type = "label", text = "Donate", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 150, width = 400, height = 34 },
    { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -260, y = 95, width = 520, height = 30 },
    { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -260, y = 60, width = 520, height = 30 },
    { name = "txt_exp", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -260, y = 25, width = 520, height = 30 },
    { name = "txt_donations", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -260, y = -10, width = 520, height = 30 },
    { name = "txt_levelup", type = "label", text = "", size = 22, align = "center", color = 0x00FF00FF, x = -200, y = -60, width = 400, height = 30 },
    { name = "btn_donate", type = "node", x = 0, y = -140, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Donate", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
  },
}
return layout
