-- guard_dramaEncounter_yl: the plot copy's reward preview: one row per reward type with experience and up to four rewards.
-- Full-screen window. Atlases: ui_common, ui_full_frame, ui_dramaEncounter.
-- The slots of each row stand from item_4 to item_1.
-- names: bg item_1 item_1/bg item_1/img_1 item_1/comment_1 item_1/exp item_1/exp/img item_1/exp/txt_1 item_1/exp/txt_2 item_1/item_4 item_1/item_4/item item_1/item_4/name item_1/item_3 item_1/item_3/item item_1/item_3/name item_1/item_2 item_1/item_2/item item_1/item_2/name item_1/item_1 item_1/item_1/item item_1/item_1/name item_2 item_2/bg item_2/img_1 item_2/comment_1 item_2/exp item_2/exp/img item_2/exp/txt_1 item_2/exp/txt_2 item_2/item_4 item_2/item_4/item item_2/item_4/name item_2/item_3 item_2/item_3/item item_2/item_3/name item_2/item_2 item_2/item_2/item item_2/item_2/name item_2/item_1 item_2/item_1/item item_2/item_1/name item_3 item_3/bg item_3/img_1 item_3/comment_1 item_3/exp item_3/exp/img item_3/exp/txt_1 item_3/exp/txt_2 item_3/item_4 item_3/item_4/item item_3/item_4/name item_3/item_3 item_3/item_3/item item_3/item_3/name item_3/item_2 item_3/item_2/item item_3/item_2/name item_3/item_1 item_3/item_1/item item_3/item_1/name txt_title btn_close
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "bg", type = "sprite", img = "ui_common/common_bg_up.png", x = 0, y = 285, width = 925, height = 69 },
    { name = "bg", type = "sprite", img = "ui_full_frame/ui_full_frame_bg_up.png", x = 0, y = 0 },
    { name = "item_1", type = "node", x = 0, y = 200, width = 756.5, height = 112.9, children = {
      { name = "bg", type = "node", x = 0, y = 0 },
      { name = "img_1", type = "sprite", img = "ui_dramaEncounter/ui_drama_icon_defeat.png", x = -320, y = 25, width = 106, height = 63 },
      { name = "comment_1", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -260, y = 25, width = 200, height = 40 },
      { name = "exp", type = "node", x = 200, y = 25, width = 260, height = 31.4, children = {
        { name = "img", type = "sprite", img = "ui_common/icon_exp.png", x = 0, y = 0 },
        { name = "txt_1", type = "label", text = "XXX", size = 20, align = "right", color = 0x00FF00FF, x = -140, y = 0, width = 120, height = 40 },
        { name = "txt_2", type = "label", text = "XXX", size = 20, align = "left", color = 0x00FF00FF, x = 20, y = 0, width = 120, height = 40 },
      } },
      { name = "item_4", type = "node", x = 260, y = -25, width = 171, height = 61.45, children = {
        { name = "item", type = "node", x = -50, y = 0 },
        { name = "name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155", size = 18, align = "left", color = 0xFFFFFFFF, x = -15, y = 0, width = 110, height = 40 },
      } },
      { name = "item_3", type = "node", x = 80, y = -25, width = 171, height = 61.45, children = {
        { name = "item", type = "node", x = -50, y = 0 },
        { name = "name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155", size = 18, align = "left", color = 0xFFFFFFFF, x = -15, y = 0, width = 110, height = 40 },
      } },
      { name = "item_2", type = "node", x = -100, y = -25, width = 171, height = 61.45, children = {
        { name = "item", type = "node", x = -50, y = 0 },
        { name = "name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155", size = 18, align = "left", color = 0xFFFFFFFF, x = -15, y = 0, width = 110, height = 40 },
      } },
      { name = "item_1", type = "node", x = -280, y = -25, width = 171, height = 61.45, children = {
        { name = "item", type = "node", x = -50, y = 0 },
        { name = "name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155", size = 18, align = "left", color = 0xFFFFFFFF, x = -15, y = 0, width = 110, height = 40 },
      } },
    } },
    { name = "item_2", type = "node", x = 0, y = 70, width = 756.5, height = 112.9, children = {
      { name = "bg", type = "node", x = 0, y = 0 },
      { name = "img_1", type = "sprite", img = "ui_dramaEncounter/ui_drama_icon_defeat.png", x = -320, y = 25, width = 106, height = 63 },
      { name = "comment_1", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -260, y = 25, width = 200, height = 40 },
      { name = "exp", type = "node", x = 200, y = 25, width = 260, height = 31.4, children = {
        { name = "img", type = "sprite", img = "ui_common/icon_exp.png", x = 0, y = 0 },
        { name = "txt_1", type = "label", text = "XXX", size = 20, align = "right", color = 0x00FF00FF, x = -140, y = 0, width = 120, height = 40 },
        { name = "txt_2", type = "label", text = "XXX", size = 20, align = "left", color = 0x00FF00FF, x = 20, y = 0, width = 120, height = 40 },
      } },
      { name = "item_4", type = "node", x = 260, y = -25, width = 171, height = 61.45, children = {
        { name = "item", type = "node", x = -50, y = 0 },
        { name = "name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155", size = 18, align = "left", color = 0xFFFFFFFF, x = -15, y = 0, width = 110, height = 40 },
      } },
      { name = "item_3", type = "node", x = 80, y = -25, width = 171, height = 61.45, children = {
        { name = "item", type = "node", x = -50, y = 0 },
        { name = "name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155", size = 18, align = "left", color = 0xFFFFFFFF, x = -15, y = 0, width = 110, height = 40 },
      } },
      { name = "item_2", type = "node", x = -100, y = -25, width = 171, height = 61.45, children = {
        { name = "item", type = "node", x = -50, y = 0 },
        { name = "name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155", size = 18, align = "left", color = 0xFFFFFFFF, x = -15, y = 0, width = 110, height = 40 },
      } },
      { name = "item_1", type = "node", x = -280, y = -25, width = 171, height = 61.45, children = {
        { name = "item", type = "node", x = -50, y = 0 },
        { name = "name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155", size = 18, align = "left", color = 0xFFFFFFFF, x = -15, y = 0, width = 110, height = 40 },
      } },
    } },
    { name = "item_3", type = "node", x = 0, y = -60, width = 756.5, height = 112.9, children = {
      { name = "bg", type = "node", x = 0, y = 0 },
      { name = "img_1", type = "sprite", img = "ui_dramaEncounter/ui_drama_icon_defeat.png", x = -320, y = 25, width = 106, height = 63 },
      { name = "comment_1", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -260, y = 25, width = 200, height = 40 },
      { name = "exp", type = "node", x = 200, y = 25, width = 260, height = 31.4, children = {
        { name = "img", type = "sprite", img = "ui_common/icon_exp.png", x = 0, y = 0 },
        { name = "txt_1", type = "label", text = "XXX", size = 20, align = "right", color = 0x00FF00FF, x = -140, y = 0, width = 120, height = 40 },
        { name = "txt_2", type = "label", text = "XXX", size = 20, align = "left", color = 0x00FF00FF, x = 20, y = 0, width = 120, height = 40 },
      } },
      { name = "item_4", type = "node", x = 260, y = -25, width = 171, height = 61.45, children = {
        { name = "item", type = "node", x = -50, y = 0 },
        { name = "name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155", size = 18, align = "left", color = 0xFFFFFFFF, x = -15, y = 0, width = 110, height = 40 },
      } },
      { name = "item_3", type = "node", x = 80, y = -25, width = 171, height = 61.45, children = {
        { name = "item", type = "node", x = -50, y = 0 },
        { name = "name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155", size = 18, align = "left", color = 0xFFFFFFFF, x = -15, y = 0, width = 110, height = 40 },
      } },
      { name = "item_2", type = "node", x = -100, y = -25, width = 171, height = 61.45, children = {
        { name = "item", type = "node", x = -50, y = 0 },
        { name = "name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155", size = 18, align = "left", color = 0xFFFFFFFF, x = -15, y = 0, width = 110, height = 40 },
      } },
      { name = "item_1", type = "node", x = -280, y = -25, width = 171, height = 61.45, children = {
        { name = "item", type = "node", x = -50, y = 0 },
        { name = "name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155", size = 18, align = "left", color = 0xFFFFFFFF, x = -15, y = 0, width = 110, height = 40 },
      } },
    } },
    { name = "txt_title", type = "label", text = "\229\165\150\229\138\177\233\162\132\232\167\136", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 285, width = 300, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 0, y = 0 },
  },
}
return layout
