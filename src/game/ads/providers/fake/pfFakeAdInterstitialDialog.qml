FakeAdDialog { title: "Fake interstitial" }
