/*
 * Loads the built library, runs plug-in instances in it and checks that it leaves memory and comes
 * back in working order. Nothing may hold the library when a test asks whether it is gone, so
 * scopes and resets decide exactly when the last instance dies. What has to outlive an instance is
 * carried in a saved chunk.
 */
#include "LibraryRig.h"
#include "host/EditorView.h"

#include <set>

namespace tvl::test
{
namespace
{
using host::SharedLibrary;

TEST (Library, LeavesMemoryWithItsLastInstanceAndLoadsAgain)
{
    // The second round shows that a library which has been unloaded can start afresh.
    for (int round = 0; round < 2; ++round)
    {
        {
            // On the heap, so that it can go before the second instance, which lives until the
            // scope closes.
            auto first = std::make_unique<LibraryRig>();
            LibraryRig second;
            first->automate ("EchoButton", 1.0f);
            first.reset();

            EXPECT_TRUE (SharedLibrary::isLoaded (TVL_LIBRARY));
            EXPECT_FALSE (second.isOn ("EchoButton"));
            EXPECT_GT (peak (second.play (noise (0.5f, seconds (0.1)))), 0.4f);
        }

        EXPECT_FALSE (SharedLibrary::isLoaded (TVL_LIBRARY));
    }
}

TEST (Library, GivesNoPluginToAHostWithoutAVersion)
{
    const SharedLibrary library (TVL_LIBRARY);
    // It answers 0 to every question, the one for the host's version included.
    const auto mute = [] (AEffect*, int, int, VstIntPtr, void*, float) { return VstIntPtr { 0 }; };

    EXPECT_EQ (library.find<AEffect*(audioMasterCallback)> ("VSTPluginMain") (mute), nullptr);
    EXPECT_EQ (library.find<int()> ("NewPlugIn")(), 0);
    EXPECT_EQ (library.find<int()> ("_PI_GetRoutineDescriptor")(), 0);
}

TEST (Library, ASavedProjectReopensAfterTheLibraryWasUnloaded)
{
    // The saving instance dies when the lambda returns, so the chunk alone reaches the reopened
    // one.
    const auto chunk = []
    {
        LibraryRig saved;
        saved.automate ("IsoLowVolume", 0.2f);
        saved.automate ("QuantizeButton", 0.0f);
        return saved.saveChunk();
    }();

    LibraryRig reopened;
    reopened.restoreChunk (chunk);

    EXPECT_FLOAT_EQ (reopened.get ("IsoLowVolume"), 0.2f);
    EXPECT_FALSE (reopened.isOn ("QuantizeButton"));
}

TEST (Library, ShowsItsPanelEachTimeTheEditorOpensAndStillUnloads)
{
    host::NativeWindow window;
    auto plugin = std::make_unique<LibraryRig>();

    for (int round = 0; round < 2; ++round)
    {
        host::EditorView editor (*plugin, window);
        const auto giveUp = host::EditorView::Clock::now() + std::chrono::seconds (30);

        const auto isPainted = [&]
        {
            const auto pixels = window.takePicture().pixels;
            // Counts distinct pixel values: a blank window has very few, a drawn panel more than
            // 100.
            return std::set (pixels.begin(), pixels.end()).size() > 100;
        };

        // A picture taken while the window system clears the window for a repaint would be blank.
        bool painted = false;

        while (! (painted = isPainted()) && host::EditorView::Clock::now() < giveUp)
            editor.idle();

        EXPECT_TRUE (painted);
        EXPECT_EQ (window.takePicture().size, (host::Size { 1016, 566 }));
    }

    // By now the editor of the last round is gone, so nothing refers to the plug-in any more.
    plugin.reset();
    EXPECT_FALSE (SharedLibrary::isLoaded (TVL_LIBRARY));
}
} // namespace
} // namespace tvl::test
