-- refit_slot_item: one refit slot: its number, the star band's backing (added by code under img_bg), stars, state, drawn attributes and the slot's buttons. Cell 200 x 200.
-- btn_act unlocks or upgrades; btn_reroll draws new attributes; btn_keep and btn_discard settle drawn ones.
-- names: bg img_bg txt_slot txt_star txt_state txt_attr btn_act btn_act_txt btn_reroll btn_reroll_txt btn_keep btn_keep_txt btn_discard btn_discard_txt
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/gear_plate.png", x = -100, y = 0, scale9 = 1, width = 200, height = 200 },
    { name = "img_bg", type = "node", x = 0, y = 50 },
    { name = "txt_slot", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -90, y = 80, width = 180, height = 28 },
    { name = "txt_star", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -90, y = 45, width = 180, height = 30 },
    { name = "txt_state", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = -95, y = 10, width = 190, height = 26 },
    { name = "txt_attr", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = -95, y = -20, width = 190, height = 26 },
    { name = "btn_act", type = "btn", img_normal = "ui_common/refit_btn_small.png", img_down = "ui_common/refit_btn_small_press.png", x = 0, y = -50 },
    { name = "btn_act_txt", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = -60, y = -50, width = 120, height = 28 },
    { name = "btn_reroll", type = "btn", img_normal = "ui_common/refit_btn_small.png", img_down = "ui_common/refit_btn_small_press.png", x = 0, y = -82 },
    { name = "btn_reroll_txt", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = -60, y = -82, width = 56, height = 28 },
    { name = "btn_keep", type = "btn", img_normal = "ui_common/refit_btn_small.png", img_down = "ui_common/refit_btn_small_press.png", x = -50, y = -82 },
    { name = "btn_keep_txt", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, x = -100, y = -82, width = 100, height = 28 },
    { name = "btn_discard", type = "btn", img_normal = "ui_common/refit_btn_small.png", img_down = "ui_common/refit_btn_small_press.png", x = 50, y = -82 },
    { name = "btn_discard_txt", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, x = 0, y = -82, width = 100, height = 28 },
  },
}
return layout
