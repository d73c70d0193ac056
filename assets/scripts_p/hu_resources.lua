-- The face of the game's one bundle registry in this domain. The boot calls it by name.
local HUResources = class("ScriptBridge.HUResources", {
  parameters = {
    AddAssetBundle = { "Bundle" },
    AddRangeAssetBundle = { "table" },
    RemoveAssetBundle = { "string", "bool" },
    RemoveAllAssetBundle = { "bool" },
  },
})

HUResources.PackageSuffix = "_p"
HUResources.PrefabPackage = "Prefab" .. HUResources.PackageSuffix
HUResources.ScriptName = "Scripts"
HUResources.ScriptPackage = "Scripts" .. HUResources.PackageSuffix

function HUResources.AssetBundleFolder() return BundleRegistry.AssetBundleFolder() end

function HUResources.AddAssetBundle(assetBundle) BundleRegistry.AddAssetBundle(assetBundle) end

-- A new domain is handed the bundles of the old one. The registry outlives both, so it has most of them already.
function HUResources.AddRangeAssetBundle(assetBundles)
  if not assetBundles then error("assetBundles must not be empty", 2) end
  local registered = {}
  for _, bundle in ipairs(BundleRegistry.Backup()) do registered[bundle] = true end
  for _, bundle in ipairs(assetBundles) do
    if not registered[bundle] then BundleRegistry.AddAssetBundle(bundle) end
  end
end

function HUResources.RemoveAssetBundle(name, isUnload) BundleRegistry.RemoveAssetBundle(name, isUnload) end
function HUResources.RemoveAllAssetBundle(isUnload) BundleRegistry.RemoveAllAssetBundle(isUnload) end
function HUResources.Contains(name) return BundleRegistry.Contains(name) end
function HUResources.Backup() return BundleRegistry.Backup() end

-- Each of these takes a path, and may take the type of asset that is wanted.
function HUResources.Load(path, ...) return BundleRegistry.Load(path, ...) end
function HUResources.LoadAll(path, ...) return BundleRegistry.LoadAll(path, ...) end
function HUResources.LoadAllAssets(bundleName, ...) return BundleRegistry.LoadAllAssets(bundleName, ...) end
function HUResources.LoadAssetWithSubAssets(path, ...) return BundleRegistry.LoadAssetWithSubAssets(path, ...) end
