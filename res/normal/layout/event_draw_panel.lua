-- event_draw_panel: the screen of a draw event (lucky goddess, ghost ship, gold leader, limited warship, legendary draws): the title, four info lines, the top five of its ranking or its recent winners, and up to five action buttons.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_line_1 txt_line_2 txt_line_3 txt_line_4 txt_rank_title txt_rank_1 txt_rank_2 txt_rank_3 txt_rank_4 txt_rank_5 btn_one btn_one/btn_red btn_one/txt_name btn_ten btn_ten/btn_red btn_ten/txt_name btn_fifty btn_fifty/btn_red btn_fifty/txt_name btn_free btn_free/btn_red btn_free/txt_name btn_extra btn_extra/btn_red btn_extra/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xE6B422FF, x = -250, y = 292, width = 500, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_line_1", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -500, y = 220, width = 520, height = 34 },
    { name = "txt_line_2", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -500, y = 176, width = 520, height = 34 },
    { name = "txt_line_3", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -500, y = 132, width = 520, height = 34 },
    { name = "txt_line_4", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -500, y = 88, width = 520, height = 34 },
    { name = "txt_rank_title", type = "label", text = "", size = 22, align = "left", color = 0xE6B422FF, x = 60, y = 220, width = 440, height = 34 },
    { name = "txt_rank_1", type = "label", text = "", size = 20, align = "left", color = 0xDDDDDDFF, x = 60, y = 180, width = 440, height = 34 },
    { name = "txt_rank_2", type = "label", text = "", size = 20, align = "left", color = 0xDDDDDDFF, x = 60, y = 142, width = 440, height = 34 },
    { name = "txt_rank_3", type = "label", text = "", size = 20, align = "left", color = 0xDDDDDDFF, x = 60, y = 104, width = 440, height = 34 },
    { name = "txt_rank_4", type = "label", text = "", size = 20, align = "left", color = 0xDDDDDDFF, x = 60, y = 66, width = 440, height = 34 },
    { name = "txt_rank_5", type = "label", text = "", size = 20, align = "left", color = 0xDDDDDDFF, x = 60, y = 28, width = 440, height = 34 },
    { name = "btn_one", type = "node", x = -440, y = -200, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -80, y = 0, width = 160, height = 40 },
    } },
    { name = "btn_ten", type = "node", x = -220, y = -200, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -80, y = 0, width = 160, height = 40 },
    } },
    { name = "btn_fifty", type = "node", x = 0, y = -200, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -80, y = 0, width = 160, height = 40 },
    } },
    { name = "btn_free", type = "node", x = 220, y = -200, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -80, y = 0, width = 160, height = 40 },
    } },
    { name = "btn_extra", type = "node", x = 440, y = -200, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -80, y = 0, width = 160, height = 40 },
    } },
  },
}
return layout
