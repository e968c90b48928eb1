-- guild_jinku_panel: the guild coffers (GuildNewJinkuPanel): construction, the coffers' gold and gems, the player's rank, the salary and the two donations.
-- names: background btn_close txt_title txt_construction txt_gold txt_cash txt_rank btn_salary btn_salary_txt btn_gold btn_gold_txt btn_cash btn_cash_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -400, y = 0, scale9 = 1, width = 800, height = 520 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 370, y = 230 },
    { name = "txt_title", type = "label", text = "Coffers", size = 26, align = "left", color = 0xFFFFFFFF, x = -100, y = 210, width = 200, height = 30 },
    { name = "txt_construction_cap", type = "label", text = "Construction", size = 20, align = "left", color = 0xFFFFFFFF, x = -340, y = 140, width = 200, height = 30 },
    { name = "txt_construction", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -120, y = 140, width = 200, height = 30 },
    { name = "txt_gold_cap", type = "label", text = "Gold", size = 20, align = "left", color = 0xFFFFFFFF, x = -340, y = 100, width = 200, height = 30 },
    { name = "txt_gold", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -120, y = 100, width = 200, height = 30 },
    { name = "txt_cash_cap", type = "label", text = "Gems", size = 20, align = "left", color = 0xFFFFFFFF, x = -340, y = 60, width = 200, height = 30 },
    { name = "txt_cash", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -120, y = 60, width = 200, height = 30 },
    { name = "txt_rank_cap", type = "label", text = "My rank", size = 20, align = "left", color = 0xFFFFFFFF, x = -340, y = 20, width = 200, height = 30 },
    { name = "txt_rank", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -120, y = 20, width = 200, height = 30 },
    { name = "btn_salary", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -250, y = -180 },
    { name = "btn_salary_txt", type = "label", text = "Salary", size = 20, align = "center", color = 0xFFFFFFFF, x = -350, y = -195, width = 200, height = 30 },
    { name = "btn_gold", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = -180 },
    { name = "btn_gold_txt", type = "label", text = "Donate gold", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = -195, width = 200, height = 30 },
    { name = "btn_cash", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 250, y = -180 },
    { name = "btn_cash_txt", type = "label", text = "Donate gems", size = 20, align = "center", color = 0xFFFFFFFF, x = 150, y = -195, width = 200, height = 30 },
  },
}
return layout
