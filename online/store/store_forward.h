// Forward declarations of the billing core. Also makes the framework's names visible in `online::store`.
#pragma once

#include <memory>

namespace framework {
class Canvas;
class FormBase;
class Graphics;
class IApplication;
class InputStream;
class OutputStream;
class ResourceManager;
class TextLayout;
struct TouchEvent;
}  // namespace framework

namespace online::store {

using namespace framework;

class ApplyTask;
class BillingItem;
class BillingManager;
class Inventory;
class Purchase;
class PurchaseRecord;
class Receipt;
class SkuDetails;
class Store;

using ItemPtr = std::shared_ptr<BillingItem>;
/// For class scopes where the billing manager's Purchase operation hides the record's name.
using PurchaseInfo = Purchase;
using PurchasePtr = std::shared_ptr<Purchase>;

}  // namespace online::store
