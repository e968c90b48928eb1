-- guard_oilfield_rank: the oil-field defence ranking.
-- Full-screen window. Atlases: ui_common, ui_full_frame.
-- names: bg bottom comment_1 comment_2 comment_3 huadong btn btn/btn_red btn/txt_name close
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "bg", type = "sprite", img = "ui_full_frame/ui_full_frame_bg_up.png", x = 0, y = 0 },
    { name = "bottom", type = "sprite", img = "ui_common/common_bg_bottom_bar.png", x = 0, y = 0 },
    { name = "comment_1", type = "label", text = "\229\189\147\229\137\141\230\142\146\229\144\141\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, shadow = 1, x = -360, y = 292, width = 160, height = 40 },
    { name = "comment_2", type = "label", text = "\230\156\170\228\184\138\230\166\156", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 292, width = 160, height = 40 },
    { name = "comment_3", type = "label", text = "\229\174\136\229\141\171\232\191\155\229\186\166\239\188\154100\230\179\162", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 100, y = 292, width = 260, height = 40 },
    { name = "huadong", type = "list", x = 0, y = 0, width = 886, height = 480 },
    { name = "btn", type = "node", x = 0, y = -292, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 0, y = 0 },
  },
}
return layout
