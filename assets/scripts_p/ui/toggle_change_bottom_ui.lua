-- Shows a page while the toggle on the same node is on.
--
--   Object  the page, a node
local ToggleChange_BottomUI = class("ScriptBridge.ToggleChange_BottomUI", { base = "Component" })

function ToggleChange_BottomUI:OnCreate()
  self:GetComponent(Toggle).onValueChanged:Connect(self, function(isOn) self:Notify(isOn) end)
end

function ToggleChange_BottomUI:Notify(isOn)
  self.Object:SetActive(isOn)
end
