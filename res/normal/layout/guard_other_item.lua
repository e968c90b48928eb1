-- guard_other_item: the picture and stamp of the combat-mode hub's plunder card.
-- Component. Atlas: ui_common. The stamp group and its label are both named comment.
-- names: img comment comment/bg comment/comment
local layout = {
  children = {
    { name = "img", type = "node", x = 0, y = 0 },
    { name = "comment", type = "node", x = 60, y = -30, width = 122, height = 86, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_tips_green.png", x = 0, y = 0 },
      { name = "comment", type = "label", text = "\230\149\172\232\175\183\230\156\159\229\190\133", size = 20, align = "center", color = 0x00FF00FF, x = -55, y = 0, width = 110, height = 40 },
    } },
  },
}
return layout
