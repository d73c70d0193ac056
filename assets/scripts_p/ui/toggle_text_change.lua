-- Colours a label by the state of the toggle on the same node.
--
--   on, off  the two colours
--   text     the label's node
local ToggleTextChange = class("ScriptBridge.ToggleTextChange", { base = "Component" })

function ToggleTextChange:OnCreate()
  self:GetComponent(Toggle).onValueChanged:Connect(self, function(isOn) self:Notify(isOn) end)
end

function ToggleTextChange:Notify(isOn)
  self.text:GetComponent(Text).color = (isOn and self.on or self.off) or Color(1, 1, 1)
end
